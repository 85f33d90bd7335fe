// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture of art/ by its name. The pictures shown before the window first appears, and every
// face part, are carried a second time as bare pixels (<name>.rgba: red, green, blue and alpha,
// rows from the top), which are shown as they stand; decoding a picture file would first load an
// image plugin, which costs the start more than the window's own pictures, and the guide's first
// opening more than the rest of its pictures. Any other picture is decoded from its file.
namespace CarriedPicture {

// `file` is the picture's own file (":/art/icon.ico"), `size` the size of its bare pixels.
// Premultiplied, as painting wants it, so no paint converts it again.
QImage read(const QString &name, const QString &file, QSize size);

} // namespace CarriedPicture
