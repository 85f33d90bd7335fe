// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display, waits for its first top-level window to be mapped (an X
// MapNotify event, not a poll), then ends it and reports the launch-to-map time and the peak
// resident memory of the process.
//   launch_probe [--settle <ms>] [--cpu <n>] <program> [args...]
// prints: <milliseconds> <peak RSS in KiB>
// With --settle the program runs on for that long after the map before it is ended, so that the
// peak includes its first paint; without it, it is ended at once, and the peak says little.
// With --cpu the program, all its threads, runs on that processor alone.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    int first = 1;
    long settleMs = 0;
    int cpu = -1;
    while (first + 1 < argc && std::strncmp(argv[first], "--", 2) == 0) {
        const long value = std::strtol(argv[first + 1], nullptr, 10);
        if (std::strcmp(argv[first], "--settle") == 0)
            settleMs = value;
        else if (std::strcmp(argv[first], "--cpu") == 0)
            cpu = static_cast<int>(value);
        else
            break;
        first += 2;
    }
    if (first >= argc || std::strncmp(argv[first], "--", 2) == 0) {
        std::fprintf(stderr,
                     "usage: launch_probe [--settle <ms>] [--cpu <n>] <program> [args...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "launch_probe: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (cpu >= 0) {
            cpu_set_t set;
            CPU_ZERO(&set);
            CPU_SET(cpu, &set);
            if (sched_setaffinity(0, sizeof set, &set) != 0)
                _exit(126);
        }
        execv(argv[first], argv + first);
        _exit(127);
    }
    // A program that ends before it maps a window (it could not start, or it failed) is
    // reported, not waited for.
    bool mapped = false;
    while (!mapped) {
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            mapped = event.type == MapNotify && event.xmap.event == DefaultRootWindow(display);
        }
        if (mapped)
            break;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "launch_probe: %s ended before it mapped a window (status %d)\n",
                         argv[first], status);
            return 1;
        }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (settleMs > 0)
        usleep(static_cast<useconds_t>(settleMs) * 1000);
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.2f %ld\n", ms, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
