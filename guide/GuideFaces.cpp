// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideFaces.h"

#include "FaceTables.h"
#include "FewColours.h"
#include "OleColor.h"

#include <QPainter>

namespace {

// The picture the table names for `key`, or `starting` where the key is null or has no entry:
// the face box leaves a layer as it was for a text it does not know.
QString layerPicture(const QVector<FaceTables::PictureEntry> &table, const QString &key,
                     const QString &starting)
{
    if (key.isNull())
        return starting;
    return FaceTables::find(table, key).value_or(starting);
}

} // namespace

// A copy of the game's palette: the pictures the game has already read are shared with it, and
// those read here stay out of it.
GuideFaces::GuideFaces() : m_palette(FacePalette::standard())
{
}

QImage GuideFaces::face(const Parts &parts) const
{
    const OLE_COLOR color = parts.colorCode.isNull()
        ? FaceTables::StartingColor
        : FaceTables::find(FaceTables::colors(), parts.colorCode).value_or(FaceTables::StartingColor);
    QImage picture(Size, QImage::Format_RGB32);
    picture.fill(OleColor::toQColor(color));
    QPainter painter(&picture);
    // Stacked as the face picture stacks its layers, over the colour: mouth, eyes, then the head.
    painter.drawImage(0, 0, m_palette.picture(layerPicture(FaceTables::mouths(), parts.mouth,
                                                           FaceTables::startingMouth())));
    painter.drawImage(0, 0, m_palette.picture(layerPicture(FaceTables::eyes(), parts.eyes,
                                                           FaceTables::startingEyes())));
    painter.drawImage(0, 0, m_palette.picture(layerPicture(FaceTables::noses(), parts.nose,
                                                           FaceTables::startingHead())));
    painter.end();
    // The guide keeps some seventy faces: a copy of a byte a pixel, without the painter that an
    // image once painted on keeps with it.
    return FewColours::indexed(picture);
}
