// SPDX-License-Identifier: GPL-3.0-or-later
// Another process writing the best record, for the tests to kill at any moment. "loop FIRST"
// writes the pair (n, n) for n = FIRST, FIRST + 1, ... and says "written" after the first one;
// "once" writes one pair and is killed by itself as soon as the write returns, running no
// destructor and no exit handler, as the game ends.
#include "SettingsStore.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    SettingsStore store(args.at(1));
    auto writePair = [&store](const QString &time, const QString &score) {
        return store.write(QStringLiteral("Ostvar"), QStringLiteral("mirthwick"),
                           {{QStringLiteral("time"), time}, {QStringLiteral("score"), score}});
    };
    if (args.at(2) == QLatin1String("once")) {
        if (!writePair(QStringLiteral("42"), QStringLiteral("7")))
            return 1;
        std::raise(SIGKILL);
    }
    for (qint64 n = args.value(3).toLongLong();; ++n) {
        const QString text = QString::number(n);
        if (!writePair(text, text))
            return 1;
        if (n == args.value(3).toLongLong()) {
            std::puts("written");
            std::fflush(stdout);
        }
    }
}
