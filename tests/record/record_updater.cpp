// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the game at the end of its games, for the tests to race against another one: for
// each score read from a line of its input it loads the record, as a window does when it opens,
// finishes a game with that score, and answers "done" (or "message" if the game told the player
// that the record could not be saved).
#include "MessageBox.h"
#include "RecordKeeper.h"
#include "SettingsStore.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

class CountingMessageBox : public MessageBox
{
public:
    void show(QWidget *, const QString &) override { ++shown; }
    int shown = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() < 2)
        return 2;
    SettingsStore store(app.arguments().at(1));
    std::string line;
    while (std::getline(std::cin, line)) {
        CountingMessageBox messages;
        RecordKeeper keeper(store, messages);
        keeper.LoadBestRecord();
        const QString score = QString::fromStdString(line);
        keeper.UpdateBestRecord(score, score);
        std::puts(messages.shown ? "message" : "done");
        std::fflush(stdout);
    }
    return 0;
}
