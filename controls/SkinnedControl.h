// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AmbientProperties.h"
#include "FontRef.h"
#include "PropertyBag.h"
#include "RetainedSurface.h"

#include <QString>
#include <QWidget>

class Label;
class QPainter;

// What the two skinned controls have alike: a caption shown in a label of their own, the font
// object last assigned, and the notifications they hand on to their host, whether the pointer
// is over the control's surface or over its caption. Each paints its whole look into a retained
// surface, and shows that.
//
// Event arguments are references: a host connected directly (the default on the one thread)
// may change them before the control reads them back.
class SkinnedControl : public QWidget
{
    Q_OBJECT
public:
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool New_Enabled);
    QString Caption() const;
    void setCaption(const QString &New_Caption);
    // The very object last assigned, not a copy.
    FontRef Font() const { return FontValue; }
    void setFont(const FontRef &New_Font);

    // A fresh instance placed by a host with nothing stored yet.
    virtual void InitProperties(const AmbientProperties &ambient) = 0;
    virtual void ReadProperties(const PropertyBag &bag, const AmbientProperties &ambient) = 0;
    virtual void WriteProperties(PropertyBag &bag, const AmbientProperties &ambient) const = 0;

    RetainedSurface &surface() { return m_surface; }

signals:
    // The change notice: a stored property changed.
    void PropertyChanged(const QString &PropertyName);

    void Click();
    void MouseDown(short &Button, short &Shift, float &x, float &Y);
    void MouseMove(short &Button, short &Shift, float &x, float &Y);
    void MouseUp(short &Button, short &Shift, float &x, float &Y);

protected:
    explicit SkinnedControl(QWidget *parent);

    // Makes `lbl`, showing `initial` until a caption is assigned. A click and the mouse notices
    // on it count as the control's own.
    void makeCaption(Qt::Alignment alignment, bool opaque, const QString &initial);

    // What the control redraws after Enabled was written and its change notice raised.
    virtual void enabledAssigned() = 0;
    // True while the write of Enabled is changing the enabled state, as against a parent's change.
    bool writingEnabled() const { return m_writingEnabled; }

    // What the control takes up after its caption's text, or its font, was assigned; the change
    // notice follows.
    virtual void captionAssigned() = 0;
    virtual void fontAssigned() = 0;

    // A press, a move and a release, on the surface or on `lbl`. By default each is raised to
    // the host as it stands.
    virtual void buttonDown(short Button, short Shift, float x, float Y);
    virtual void pointerMoved(short Button, short Shift, float x, float Y);
    virtual void buttonUp(short Button, short Shift, float x, float Y);

    // The look drawn anew into the surface when the surface no longer fits the control, as on a
    // screen with another pixel ratio; and what is shown over the surface without entering it.
    virtual void redrawSurface() = 0;
    virtual void paintOverSurface(QPainter &) {}

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    Label *lbl = nullptr;
    FontRef FontValue;
    RetainedSurface m_surface;

private:
    bool m_writingEnabled = false;
};
