// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

// The faces that newcomers misread: the answer, the answer whose face it passes for, and a few
// words on what hides the difference or what still tells the two apart.
struct GuideTrap
{
    // Eyes, nose, mouth and colour code of the two answers, as the draws write them.
    QString real[4];
    QString seenAs[4];
    QString text;

    QString realAnswer() const { return real[0] + real[1] + real[2] + real[3]; }
    QString seenAsAnswer() const { return seenAs[0] + seenAs[1] + seenAs[2] + seenAs[3]; }
};

namespace GuideTraps {

QVector<GuideTrap> traps();

} // namespace GuideTraps
