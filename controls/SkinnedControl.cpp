// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkinnedControl.h"

#include "BandedImage.h"
#include "ControlCaption.h"
#include "Label.h"
#include "MouseNotice.h"
#include "OleColor.h"

#include <QPainter>

// Joins a widget, its caption label and a retained surface into one control. The label is null
// until makeCaption runs, so a subclass has to call that before the caption or the font is used.
// Mouse events on the surface and notices from the label meet in the same three virtual methods,
// which raise the signals. Painting shows the surface as it was last drawn, so a subclass whose
// look changes at the same size must redraw it itself.
SkinnedControl::SkinnedControl(QWidget *parent) : QWidget(parent) {}

void SkinnedControl::makeCaption(Qt::Alignment alignment, bool opaque, const QString &initial)
{
    lbl = new Label(this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setAlignment(alignment);
    lbl->setOpaque(opaque);
    lbl->setBackColor(OleColor::toQColor(OleColor::WindowBackground));
    lbl->setForeColor(OleColor::toQColor(OleColor::WindowText));
    lbl->setAutoSize(true);
    lbl->setCaption(initial);
    // Only the label's click is passed on here; a release on the surface goes to buttonUp alone.
    connect(lbl, &Label::Click, this, &SkinnedControl::Click);
    connect(lbl, &Label::MouseDown, this, &SkinnedControl::buttonDown);
    connect(lbl, &Label::MouseMove, this, &SkinnedControl::pointerMoved);
    connect(lbl, &Label::MouseUp, this, &SkinnedControl::buttonUp);
}

void SkinnedControl::setEnabled(bool New_Enabled)
{
    // Qt delivers the enabled change to the widget inside this call, so the flag is up while a
    // subclass's changeEvent handles it.
    m_writingEnabled = true;
    QWidget::setEnabled(New_Enabled);
    m_writingEnabled = false;
    emit PropertyChanged(QStringLiteral("Enabled"));
    enabledAssigned();
}

QString SkinnedControl::Caption() const
{
    return lbl->Caption();
}

void SkinnedControl::setCaption(const QString &New_Caption)
{
    lbl->setCaption(New_Caption);
    captionAssigned();
    // Announced after the label holds the new text, since a client may ask for the name at once.
    ControlCaption::announceName(*this);
    emit PropertyChanged(QStringLiteral("Caption"));
}

void SkinnedControl::setFont(const FontRef &New_Font)
{
    // An empty reference is kept too: the drawn fonts stay, but Font() then returns null.
    FontValue = New_Font;
    ControlCaption::applyFont(*this, *lbl, FontValue);
    fontAssigned();
    emit PropertyChanged(QStringLiteral("Font"));
}

void SkinnedControl::buttonDown(short Button, short Shift, float x, float Y)
{
    // The signal refers to this call's own copies, so a host's changes end here unless an override
    // raises the signal itself and reads them back.
    emit MouseDown(Button, Shift, x, Y);
}

void SkinnedControl::pointerMoved(short Button, short Shift, float x, float Y)
{
    emit MouseMove(Button, Shift, x, Y);
}

void SkinnedControl::buttonUp(short Button, short Shift, float x, float Y)
{
    emit MouseUp(Button, Shift, x, Y);
}

void SkinnedControl::paintEvent(QPaintEvent *)
{
    // Redrawn before the painter opens on the widget, so that the image shown below already fits.
    if (!m_surface.matches(size(), devicePixelRatioF()))
        redrawSurface();
    QPainter painter(this);
    // The frame's surface is tall enough, drawn whole, to start Qt's painting threads at the
    // window's first paint.
    BandedImage::draw(painter, QPointF(0, 0), m_surface.image());
    paintOverSurface(painter);
}

void SkinnedControl::mousePressEvent(QMouseEvent *event)
{
    MouseNotice(*event).raise(this, &SkinnedControl::buttonDown);
}

void SkinnedControl::mouseMoveEvent(QMouseEvent *event)
{
    MouseNotice(*event).raise(this, &SkinnedControl::pointerMoved);
}

void SkinnedControl::mouseReleaseEvent(QMouseEvent *event)
{
    MouseNotice(*event).raise(this, &SkinnedControl::buttonUp);
}
