// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OleColorValue.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// What the face shows for each part text: the eyes, nose and mouth name a palette picture, the
// colour code names the face colour. Lookups are exact and case-sensitive, and a text without an
// entry finds nothing, so its layer keeps what it showed.
namespace FaceTables {

struct PictureEntry
{
    QString key;
    QString picture;
};

struct ColorEntry
{
    QString key;
    OLE_COLOR color;
};

const QVector<PictureEntry> &eyes();
const QVector<PictureEntry> &noses();
const QVector<PictureEntry> &mouths();
const QVector<ColorEntry> &colors();

std::optional<QString> find(const QVector<PictureEntry> &table, const QString &key);
std::optional<OLE_COLOR> find(const QVector<ColorEntry> &table, const QString &key);

// Every picture the three tables name, each once, in table order: what the palette loads.
QStringList pictureNames();

// The pictures the face shows before any part has been drawn; the edge filler keeps the plain
// head for good.
inline QString startingHead() { return QStringLiteral("Image56"); }
inline QString startingEyes() { return QStringLiteral("Image1"); }
inline QString startingMouth() { return QStringLiteral("Image44"); }
constexpr OLE_COLOR StartingColor = 0x0000FFFF;

} // namespace FaceTables
