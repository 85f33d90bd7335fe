// SPDX-License-Identifier: GPL-3.0-or-later
#include "xpgroupbox.h"

#include "CarriedPicture.h"
#include "ControlCaption.h"
#include "ControlsAccessibility.h"
#include "Label.h"
#include "SkinPieces.h"
#include "Twips.h"

namespace {

constexpr OLE_COLOR EnabledCaption = 0x00D54600;
constexpr OLE_COLOR DefaultBackColor = 0x0000FFFF;

// The frame picture: rounded corners of 3 pixels joined by a line of one.
constexpr QSize FramePictureSize(22, 20);
constexpr int FrameCorner = 3;
constexpr int FrameLine = 1;
// Where the caption stands, over the top line and clear of the rounded corner.
constexpr int CaptionLeft = 15;

} // namespace

xpgroupbox::xpgroupbox(QWidget *parent) : SkinnedControl(parent)
{
    installControlsAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    img = new QLabel(this);
    img->setObjectName(QStringLiteral("img"));
    img->setPixmap(QPixmap::fromImage(
        CarriedPicture::read(QStringLiteral("frame"), QStringLiteral(":/art/frame.gif"), {22, 20})));
    img->hide();

    makeCaption(Qt::AlignLeft | Qt::AlignVCenter, true, QStringLiteral("Label1"));
    connect(lbl, &Label::Change, this, &xpgroupbox::PaintFrame);
    connect(lbl, &Label::DblClick, this, &xpgroupbox::DblClick);

    resize(Twips::toPixels(2985), Twips::toPixels(1335));
    PaintFrame();
}

void xpgroupbox::enabledAssigned()
{
    ControlCaption::showEnabled(*lbl, isEnabled(), EnabledCaption);
}

void xpgroupbox::setBackColor(OLE_COLOR New_BackColor)
{
    BackColorValue = New_BackColor;
    emit PropertyChanged(QStringLiteral("BackColor"));
    const QColor colour = OleColor::toQColor(BackColorValue);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    lbl->setBackColor(colour);
    PaintFrame();
}

void xpgroupbox::InitProperties(const AmbientProperties &ambient)
{
    setCaption(ambient.displayName);
    setEnabled(true);
    setFont(std::make_shared<QFont>(ambient.font));
    setBackColor(DefaultBackColor);
}

void xpgroupbox::ReadProperties(const PropertyBag &bag, const AmbientProperties &ambient)
{
    setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    setFont(ControlCaption::readFont(bag, ambient));
    setBackColor(bag.read(QStringLiteral("BackColor"), DefaultBackColor).toUInt());
    setCaption(bag.read(QStringLiteral("Caption"), ambient.displayName).toString());
}

void xpgroupbox::WriteProperties(PropertyBag &bag, const AmbientProperties &ambient) const
{
    bag.write(QStringLiteral("Caption"), lbl->Caption(), ambient.displayName);
    bag.write(QStringLiteral("Enabled"), isEnabled(), true);
    ControlCaption::writeFont(bag, FontValue, ambient);
    bag.write(QStringLiteral("BackColor"), BackColorValue, DefaultBackColor);
}

bool xpgroupbox::isOwnPart(const QWidget *widget) const
{
    return widget == lbl || widget == img;
}

void xpgroupbox::PaintFrame()
{
    // The top line runs through the caption's middle row; of the two middle rows of an even
    // height, through the lower one.
    const int T = lbl->height() / 2;
    lbl->move(CaptionLeft, 0);

    // The frame spans the surface from the top line down; its inside is left to the background.
    const SkinPieces frame(FramePictureSize, FrameCorner, FrameLine,
                           QRect(0, T, width(), height() - T));
    const QImage picture = img->pixmap().toImage();
    m_surface.begin(size(), devicePixelRatioF());
    m_surface.clear(OleColor::toQColor(BackColorValue));
    SkinPieces::paint(m_surface, picture,
                      {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft(),
                       frame.top(), frame.right(), frame.bottom(), frame.left()});
    m_surface.end();
    update();
}

void xpgroupbox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PaintFrame();
}
