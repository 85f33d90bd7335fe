// SPDX-License-Identifier: GPL-3.0-or-later
// The composition root: builds the platform services and the main window, and hands them to the
// wiring that connects the window's notifications to the parts that answer them.
#include "ActiveWindowSync.h"
#include "CommandLine.h"
#include "Form1.h"
#include "MessageBox.h"
#include "Process.h"
#include "RandomSource.h"
#include "SettingsStore.h"
#include "Wiring.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirthwick"));
    QApplication::setOrganizationName(QStringLiteral("Ostvar"));
    // The id of the desktop entry: a Wayland shell finds the game's name and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(MIRTHWICK_APP_ID));

    const ActiveWindowSync activeWindow;
    DialogMessageBox messages;
    ClockRandom random;
    Process process;
    SettingsStore store;

    Form1 form1(messages, random);
    Wiring wiring(form1, {messages, process, store});

    form1.load();
    form1.show();
    return app.exec();
}
