// SPDX-License-Identifier: GPL-3.0-or-later
#include "FacePicture.h"

#include "FaceTables.h"
#include "Smiley.h"
#include "Twips.h"

#include <QPainter>

// Draws a face from a background colour and four picture layers. Each text that arrives through a
// smiley's signals is looked up in the face tables, and a match replaces one layer or the colour
// and ends in changed(), which marks the kept image stale and asks for a repaint. paintEvent()
// then composes the image again where needed and copies it to the screen. Layers begin as palette
// names and become pictures on first use, so m_layers has to be read through layer(). The palette
// is held by reference and must outlive the widget.
FacePicture::FacePicture(QWidget *parent) : FacePicture(FacePalette::standard(), parent)
{
}

FacePicture::FacePicture(const FacePalette &palette, QWidget *parent)
    : QWidget(parent), m_palette(palette), m_backColor(FaceTables::StartingColor)
{
    // The kept image covers every pixel of the box.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Named now, read when first painted or asked for: the window appears before they are needed.
    m_unread[index(Layer::Image19)] = FaceTables::startingHead();
    m_unread[index(Layer::Image17)] = FaceTables::startingEyes();
    m_unread[index(Layer::Image18)] = FaceTables::startingMouth();
    m_unread[index(Layer::Image16)] = FaceTables::startingHead();
}

const QImage &FacePicture::layer(Layer layer) const
{
    // A non-null name means the picture is still to be read. Clearing it below makes the read
    // happen once, even if the palette answers with a null image.
    QString &name = m_unread[index(layer)];
    if (!name.isNull()) {
        m_layers[index(layer)] = m_palette.picture(name);
        name = QString();
    }
    return m_layers[index(layer)];
}

QImage FacePicture::picture(Layer layer) const
{
    return this->layer(layer);
}

void FacePicture::setBackColor(OLE_COLOR color)
{
    m_backColor = color;
    changed();
}

void FacePicture::setPicture(Layer layer, const QImage &picture)
{
    // Drops a starting name that was not read yet; otherwise the next layer() call would put that
    // picture over the one set here.
    m_unread[index(layer)] = QString();
    m_layers[index(layer)] = picture;
    changed();
}

void FacePicture::showEyes(const QString &eyes)
{
    if (const auto name = FaceTables::find(FaceTables::eyes(), eyes))
        setPicture(Layer::Image17, m_palette.picture(*name));
}

void FacePicture::showNose(const QString &nose)
{
    if (const auto name = FaceTables::find(FaceTables::noses(), nose))
        setPicture(Layer::Image19, m_palette.picture(*name));
}

void FacePicture::showMouth(const QString &mouth)
{
    if (const auto name = FaceTables::find(FaceTables::mouths(), mouth))
        setPicture(Layer::Image18, m_palette.picture(*name));
}

void FacePicture::showColorCode(const QString &code)
{
    if (const auto color = FaceTables::find(FaceTables::colors(), code))
        setBackColor(*color);
}

void FacePicture::follow(const Smiley &smiley)
{
    // Direct connections: the smiley recomposes its answer only once the face has followed.
    connect(&smiley, &Smiley::EyesChanged, this, [this, &smiley] { showEyes(smiley.Eyes()); },
            Qt::DirectConnection);
    connect(&smiley, &Smiley::NoseChanged, this, [this, &smiley] { showNose(smiley.Nose()); },
            Qt::DirectConnection);
    connect(&smiley, &Smiley::MouthChanged, this, [this, &smiley] { showMouth(smiley.Mouth()); },
            Qt::DirectConnection);
    connect(&smiley, &Smiley::ColorCodeChanged, this,
            [this, &smiley] { showColorCode(smiley.ColorCode()); }, Qt::DirectConnection);
}

// At 15 twips to the pixel, 960 twips are 64 pixels. The box from boxRect() is 1095 twips wide, 73
// pixels, so the filler, which starts at 64, shows 9 pixels.
QRect FacePicture::place(Layer layer)
{
    // Each 32 x 32 picture is stretched to twice its size. The filler is stretched to its
    // rectangle too, though only its left margin falls inside the box.
    if (layer == Layer::Image16)
        return Twips::rect(960, 0, 480, 1440);
    return Twips::rect(0, 0, 960, 960);
}

void FacePicture::changed()
{
    m_stale = true;
    update();
}

QRect FacePicture::boxRect()
{
    return Twips::rect(240, 360, 1095, 960);
}

QImage FacePicture::composedFace(const QString &eyes, const QString &nose, const QString &mouth,
                                 const QString &colorCode, qreal devicePixelRatio)
{
    Smiley smiley;
    FacePicture picture;
    // composed() takes its dimensions from the widget's size, so the box is sized here although it
    // is never shown.
    picture.resize(boxRect().size());
    picture.follow(smiley);
    smiley.setEyes(eyes);
    smiley.setNose(nose);
    smiley.setMouth(mouth);
    smiley.setColorCode(colorCode);
    return picture.composed(devicePixelRatio);
}

QImage FacePicture::composed(qreal devicePixelRatio) const
{
    // The image is counted in device pixels: a box of 73 x 64 at a ratio of 2 gives 146 x 128. The
    // floor of 1 x 1 keeps an empty box from giving a null image, which cannot be painted on.
    QImage face((QSizeF(size()) * devicePixelRatio).toSize().expandedTo(QSize(1, 1)),
                QImage::Format_RGB32);
    // Set before the painter opens, so that the fill and place() can go on using logical pixels.
    face.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&face);
    painter.fillRect(rect(), OleColor::toQColor(m_backColor));
    // Nearest neighbour: every picture pixel becomes a sharp block, whatever the ratio.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const Layer layer : {Layer::Image18, Layer::Image17, Layer::Image19, Layer::Image16}) {
        const QImage &picture = this->layer(layer);
        if (!picture.isNull())
            painter.drawImage(place(layer), picture);
    }
    return face;
}

void FacePicture::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_stale || m_face.devicePixelRatio() != ratio
        || m_face.deviceIndependentSize() != QSizeF(size())) {
        m_face = composed(ratio);
        m_stale = false;
    }
    QPainter(this).drawImage(0, 0, m_face);
}
