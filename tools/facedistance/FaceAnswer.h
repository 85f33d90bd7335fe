// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One answer as the draws write it: eyes, nose, mouth and colour code.
struct FaceAnswer
{
    static constexpr int Parts = 4;

    QString eyes, nose, mouth, code;

    QString text() const { return eyes + nose + mouth + code; }
    // The parts by number, in the order of the answer.
    const QString &part(int index) const;
    static const char *partName(int index);
};
