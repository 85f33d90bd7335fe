// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

class FacePicture;

// Composes the guide's faces through the game's own face picture, so that the guide shows what
// the game shows: one box for all of them, each face starting from the face the window opens
// with and taking the parts it is given.
class GuideFaces
{
public:
    GuideFaces();
    ~GuideFaces();
    GuideFaces(const GuideFaces &) = delete;
    GuideFaces &operator=(const GuideFaces &) = delete;

    // The 32 x 32 face at one pixel per picture pixel. A null part keeps the starting face's.
    QImage face(const QString &eyes, const QString &nose, const QString &mouth,
                const QString &colorCode);

private:
    FacePicture *m_box;
};
