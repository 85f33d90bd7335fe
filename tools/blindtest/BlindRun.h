// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnswerSheet.h"

#include <QImage>
#include <QString>
#include <QVector>

// The pictures of a blind run: the starting face and every face that differs from it in one part
// the draws can yield, each composed by the game's face picture at the size the game shows it,
// with the guide's own words for the part that changed.
namespace BlindRun {

struct Subject
{
    QString part;       // "eyes", "head" or "mouth"
    QString character;  // the changed part's text
    QString id;         // "Y1" ... for the eyes, "T1" ... for the heads, "B1" ... for the mouths
    QString description;
    QImage face;
};

// In the order of the draws' cases, eyes first, then heads, then mouths.
QVector<Subject> subjects();
QImage startingFace();

// The key of the run with this seed: the subjects under shuffled file names.
QVector<AnswerSheet::KeyLine> shuffledKey(const QVector<Subject> &subjects, quint32 seed);

// Writes what an observer sees (the pictures, start.png, descriptions.txt, answers.txt) into
// observerDir and the key alone into keyDir/key.txt. Both folders must be new or empty and
// neither may lie inside the other, so that a folder handed to an observer never holds the key.
bool write(quint32 seed, const QString &observerDir, const QString &keyDir, QString *error);

} // namespace BlindRun
