// SPDX-License-Identifier: GPL-3.0-or-later
// Appends "exec 0 <wall clock ns>" to $FLUSH_LOG and becomes the program: the moment a start is
// timed from, with nothing of a shell's between it and the exec.
//   stamp_exec <program> [args...]
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const char *path = getenv("FLUSH_LOG");
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    if (path) {
        FILE *log = fopen(path, "a");
        if (log) {
            fprintf(log, "exec 0 %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
            fclose(log);
        }
    }
    execv(argv[1], argv + 1);
    return 127;
}
