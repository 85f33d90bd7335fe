// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// The state of one game, all of it text as the game keeps it.
struct GameState
{
    static constexpr int Rounds = 10;

    // "1" right, "0" wrong, empty while not graded in the current game; round 1 first.
    std::array<QString, Rounds> RoundResults;
    QString ElapsedSeconds = QStringLiteral("0");
    // Set at the end of every game.
    QString Score;

    void startCounting();
    void countOneSecond();
    // The number of rounds graded "1".
    QString sumOfRounds() const;
};

namespace RoundText {

QString correct();
QString wrong(const QString &answer);
QString tally(const QString &score, const QString &seconds);

} // namespace RoundText
