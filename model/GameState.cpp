// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameState.h"

#include "Decimal.h"

void GameState::startCounting()
{
    // Score is left alone here, so the previous game's score stays in place while the new one
    // runs.
    for (QString &result : RoundResults)
        result.clear();
    ElapsedSeconds = QStringLiteral("0");
}

void GameState::countOneSecond()
{
    // A text that toNumber refuses counts as 0, so the next second reads "1"; otherwise "9"
    // becomes "10".
    ElapsedSeconds = Decimal::fromNumber(Decimal::toNumber(ElapsedSeconds).value_or(0) + 1);
}

QString GameState::sumOfRounds() const
{
    qint64 sum = 0;
    // A round not yet graded is empty text, which toNumber refuses, so it adds 0.
    for (const QString &result : RoundResults)
        sum += Decimal::toNumber(result).value_or(0);
    return Decimal::fromNumber(sum);
}

namespace RoundText {

QString correct()
{
    return QStringLiteral("Bien");
}

QString wrong(const QString &answer)
{
    return QStringLiteral("Faux, la bonne réponse était ") + answer;
}

QString tally(const QString &score, const QString &seconds)
{
    return QStringLiteral(" Vous avez ") + score + QStringLiteral(" bonne(s) réponse(s)")
        + QStringLiteral(" en ") + seconds + QStringLiteral(" secondes");
}

} // namespace RoundText
