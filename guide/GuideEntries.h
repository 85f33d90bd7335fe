// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GuideFaces.h"

#include <QString>
#include <QVector>

// What the guide lists: for each part of the face, every value its draw can yield, in the order of
// the draw's cases, each with what to type, a few words on its picture and the face that the game
// shows for it. The faces start from the plain yellow smile that the window opens with and change
// only the part listed, so an eyes or mouth mark is seen on a head, where it can be read.
struct GuideEntry
{
    // The characters to type; "rien" for the yellow face's missing digit.
    QString character;
    QString description;
    // The face that shows it, composed when it is first shown.
    GuideFaces::Parts face;
    // For screen readers: the part, the character and the description ("yeux : deux points ronds").
    QString accessibleName;
};

namespace GuideEntries {

enum class Part { Eyes, Nose, Mouth, Color };

QVector<GuideEntry> entries(Part part);
// The part's name as the guide's pictures are read out: "yeux", "nez", "bouche", "couleur".
QString partName(Part part);

} // namespace GuideEntries
