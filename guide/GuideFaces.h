// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FacePalette.h"

#include <QImage>
#include <QString>

// Composes the guide's faces as the game's face picture stacks them, each part looked up in the
// game's own tables, each face starting from the face the window opens with and taking the parts
// it is given. The pictures it reads for them go with it: the guide keeps the faces it composes,
// not the parts they were made of.
class GuideFaces
{
public:
    // A face's parts as the draws write them; a null part keeps the starting face's.
    struct Parts
    {
        QString eyes;
        QString nose;
        QString mouth;
        QString colorCode;
    };
    // Every face part is a picture of this size, and so is every face.
    static constexpr QSize Size{32, 32};

    GuideFaces();

    // The face at one pixel per picture pixel, a byte a pixel.
    QImage face(const Parts &parts) const;

private:
    FacePalette m_palette;
};
