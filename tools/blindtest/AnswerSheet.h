// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

#include <optional>

// The written side of a blind run: the key that says which description each shuffled picture
// stands for, the answer sheet an observer fills in, and the score of one against the other.
// Plain text both, so that a key can be read by eye and a sheet filled in with any editor.
namespace AnswerSheet {

// One picture of a run as the key holds it.
struct KeyLine
{
    QString picture;    // the file name the observer sees, "face-07.png"
    QString id;         // the description it stands for, "Y3"
    QString part;       // "eyes", "head" or "mouth"
    QString character;  // what the player would type for it
};

// One line of a filled-in sheet: an empty id or a fit of 0 is a question left open.
struct Answer
{
    QString picture;
    QString id;
    int fit = 0;
};

struct Scored
{
    KeyLine truth;
    QString chosen;
    int fit = 0;
    bool matched = false;
};

struct Score
{
    int matched = 0;
    // One row per picture of the key, in the key's order.
    QVector<Scored> rows;
    // Pictures the sheet names that the key does not, and pictures answered twice.
    QStringList strays;
};

// Fits from 1 (does not look like it) to 5 (plainly it, at first glance).
constexpr int LowestFit = 1;
constexpr int HighestFit = 5;
// A picture passes when it is matched and fits at least this well.
constexpr int PassingFit = 4;

QString formatKey(const QVector<KeyLine> &key, quint32 seed);
std::optional<QVector<KeyLine>> parseKey(const QString &text, QString *error);

// The empty sheet for these pictures, with how to fill it in.
// `ids` names the descriptions' ids as the sheet shows them ("Y1 to Y14, ...").
QString emptySheet(const QStringList &pictures, const QString &ids);
// Reads a sheet: comment lines start with '#'; every other line is a picture's file name, then
// the description's id and the fit, separated by blanks, tabs, commas, semicolons or bars.
std::optional<QVector<Answer>> parseAnswers(const QString &text, QString *error);

Score score(const QVector<KeyLine> &key, const QVector<Answer> &answers);
// The score for a reader: the matched count, every picture with its answer and fit, by part and
// character, and what fails the bar.
QString report(const Score &score);
bool passes(const Score &score);

} // namespace AnswerSheet
