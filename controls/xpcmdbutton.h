// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClickTracker.h"
#include "ClientPoint.h"
#include "PictureClip.h"
#include "SkinnedControl.h"

#include <QTimer>

class QPainter;
class PointerPosition;

// The game's push button. It paints its whole surface from one cell of a five-cell skin, shows
// its caption in a centred transparent label, polls the pointer every 10 ms while it is over the
// control to tell when it has left (resting while nothing can have moved it), and hands every
// mouse, key and click notification on to its host as an event of its own. It reads `Button`
// back after `MouseMove` has returned.
class xpcmdbutton : public SkinnedControl
{
    Q_OBJECT
public:
    enum SkinCell : short { Normal = 0, Pressed = 1, Disabled = 2, Hover = 3, Accented = 4 };

    explicit xpcmdbutton(QWidget *parent = nullptr);

    int State() const { return StateValue; }
    void setState(int vNewValue);

    // The pointer that the leave test reads; the real one unless a test scripts another.
    void setPointer(const PointerPosition *pointer);
    // One tick of `Timer1`: the leave test. Tests drive it directly rather than waiting.
    void Timer1_Timer();

    // The skin cell on the surface now, -1 before the first painting.
    short paintedCell() const { return m_paintedCell; }
    // Where the dotted focus rectangle runs while the control has the keyboard focus.
    QRect focusRect() const;
    PictureClip &skinSheet() { return pc; }

    // The host's store: "State", "Enabled", "Caption" and "Font".
    void InitProperties(const AmbientProperties &ambient) override;
    void ReadProperties(const PropertyBag &bag, const AmbientProperties &ambient) override;
    void WriteProperties(PropertyBag &bag, const AmbientProperties &ambient) const override;

signals:
    void KeyDown(short &KeyCode, short &Shift);
    void KeyPress(short &KeyAscii);
    void KeyUp(short &KeyCode, short &Shift);
    void MouseOut();

protected:
    void enabledAssigned() override;
    void captionAssigned() override { grabAccessKey(); }
    void fontAssigned() override { layoutCaption(); }
    void buttonDown(short Button, short Shift, float x, float Y) override;
    void pointerMoved(short Button, short Shift, float x, float Y) override;
    void buttonUp(short Button, short Shift, float x, float Y) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Moved to a screen with another pixel ratio: the same look, drawn anew for it.
    void redrawSurface() override { drawCell(m_paintedCell >= 0 ? m_paintedCell : RestingCell); }
    void paintOverSurface(QPainter &painter) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void RefreshSkin();
    void PaintSkin(short cell);
    void drawCell(short cell);
    void drawFocusRect(QPainter &painter);
    void layoutCaption();
    void applyCaptionColour();
    void grabAccessKey();
    void startLeaveTest();
    void wakeLeaveTest();

    int StateValue = 0;
    short RestingCell = Normal;

    QTimer Timer1;
    PictureClip pc;

    // The leave test stopped with the pointer inside, until something may have moved it.
    bool m_resting = false;
    // A wake asked of the pointer's activity and not yet come. One serves however often the
    // test rests before it comes.
    bool m_wakeAsked = false;
    // Whether the test has ticked since it last started, and what the pointer's activity
    // counted then.
    bool m_ticked = false;
    quint64 m_tickedAt = 0;

    short m_paintedCell = -1;
    const PointerPosition *m_pointer;
    ClientPoint m_pointerAt;
    ClickTracker m_clicks;
    int m_accessKey = 0;
    // The focus rectangle's dots, for the size they were set out for.
    QImage m_focusDots;
};
