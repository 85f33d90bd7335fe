// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Guess the emoticon a face stands for (the game speaks French).\n"
        "The options common to Qt programs, such as -platform xcb, are taken too."));
    // Qt's single-dash options (-platform, -reverse) are whole words, not letters run together:
    // read letter by letter, -reverse would hold a -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Display this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Display the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    // Qt's options are unknown to this parser; they are QApplication's to read and to refuse.
    parser.parse(arguments);

    if (parser.isSet(help)) {
        // The usage line names the program as it was called, which only an application object
        // knows; a core one opens no window-system connection.
        QCoreApplication core(argc, argv);
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("mirthwick %s\n", MIRTHWICK_VERSION);
        return 0;
    }
    return std::nullopt;
}
