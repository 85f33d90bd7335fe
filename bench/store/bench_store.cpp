// SPDX-License-Identifier: GPL-3.0-or-later
// The time a record write takes when it finds the lock of a writer that was killed holding it,
// against a write that finds no lock, in the same folder and the same run. Both wait for the
// disk twice (the file, then the folder), so the ratio shows what the dead writer's lock costs.
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLockFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Rounds = 15;

// A child process takes the lock as a writer does and dies without letting it go, as a game
// killed in the middle of a write does.
void leaveLockOfKilledWriter(const QString &lockPath)
{
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(lockPath);
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the child could not take the lock\n");
        std::exit(1);
    }
}

qint64 timedWrite(SettingsStore &store, int n)
{
    const QString text = QString::number(n);
    QElapsedTimer clock;
    clock.start();
    if (!store.write(QStringLiteral("Ostvar"), QStringLiteral("mirthwick"),
                     {{QStringLiteral("time"), text}, {QStringLiteral("score"), text}})) {
        std::fprintf(stderr, "a write failed\n");
        std::exit(1);
    }
    return clock.nsecsElapsed();
}

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return double(values[values.size() / 2]) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    SettingsStore store(folder.path());
    const QString lockPath = store.filePath(QStringLiteral("Ostvar")) + QStringLiteral(".lock");
    timedWrite(store, 0);
    std::vector<qint64> plain, afterKill;
    // Interleaved, so that a disk that slows down meanwhile slows both alike.
    for (int i = 1; i <= Rounds; ++i) {
        plain.push_back(timedWrite(store, i));
        leaveLockOfKilledWriter(lockPath);
        afterKill.push_back(timedWrite(store, i));
    }
    const double reference = median(plain), measured = median(afterKill);
    std::printf("median of %d writes: %.2f ms with no lock left, %.2f ms after a writer killed "
                "holding the lock (slowest %.2f ms)\n",
                Rounds, reference, measured,
                double(*std::max_element(afterKill.begin(), afterKill.end())) / 1e6);
    std::printf("ratio: write after a killed writer, against a plain write %.2f (target <= 3.00)\n",
                measured / std::max(reference, 0.001));
    return 0;
}
