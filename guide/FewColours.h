// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The guide keeps its faces and its scroll bar's looks for as long as the game runs. Each has a
// few colours only, and a byte a pixel holds them exactly.
namespace FewColours {

// `picture`, opaque, as one byte a pixel with a colour table just as long as its colours: the
// same pixels, a quarter of the memory. A picture of more than 256 colours comes back as it is.
QImage indexed(const QImage &picture);

} // namespace FewColours
