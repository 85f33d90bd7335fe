// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The font a widget is given to draw a stored font with. When a font's first family is not
// installed, Qt draws it in the first of its later families that is, but only after asking
// fontconfig for every substitute of the missing one, which costs a start more than all of the
// window's own text. A widget given that later family in the first place draws the same face
// and skips the search. Fonts whose first family is installed, or none of whose families are,
// are handed on as they are.
namespace FontStandIn {

QFont forDrawing(const QFont &font);

} // namespace FontStandIn
