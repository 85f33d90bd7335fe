// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideFaces.h"

#include "FacePicture.h"
#include "FewColours.h"
#include "FaceTables.h"
#include "OleColor.h"

#include <QPainter>

GuideFaces::GuideFaces() : m_box(new FacePicture)
{
}

GuideFaces::~GuideFaces()
{
    delete m_box;
}

QImage GuideFaces::face(const QString &eyes, const QString &nose, const QString &mouth,
                        const QString &colorCode)
{
    // Back to the starting face, then the parts asked for; each looks its own text up.
    const FacePalette &palette = FacePalette::standard();
    m_box->setPicture(FacePicture::Layer::Image17, palette.picture(FaceTables::startingEyes()));
    m_box->setPicture(FacePicture::Layer::Image19, palette.picture(FaceTables::startingHead()));
    m_box->setPicture(FacePicture::Layer::Image18, palette.picture(FaceTables::startingMouth()));
    m_box->setBackColor(FaceTables::StartingColor);
    if (!eyes.isNull())
        m_box->showEyes(eyes);
    if (!nose.isNull())
        m_box->showNose(nose);
    if (!mouth.isNull())
        m_box->showMouth(mouth);
    if (!colorCode.isNull())
        m_box->showColorCode(colorCode);

    // Stacked as the face picture stacks its layers, colour first.
    QImage picture(m_box->picture(FacePicture::Layer::Image19).size(), QImage::Format_RGB32);
    picture.fill(OleColor::toQColor(m_box->BackColor()));
    QPainter painter(&picture);
    for (const auto layer : {FacePicture::Layer::Image18, FacePicture::Layer::Image17,
                             FacePicture::Layer::Image19})
        painter.drawImage(0, 0, m_box->picture(layer));
    painter.end();
    // The guide keeps some seventy faces: a copy of a byte a pixel, without the painter that an
    // image once painted on keeps with it.
    return FewColours::indexed(picture);
}
