// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlHostDoubles.h"
#include "xpcmdbutton.h"

#include <QTest>
#include <QTimer>

inline const char *const cellNames[] = {"Normal", "Pressed", "Disabled", "Hover", "Accented"};

// A 73 x 17 button, the size the main window gives its buttons, in a window of its own, its
// pointer scripted and every event it raises logged by name.
struct Bench
{
    Bench()
    {
        window.resize(120, 60);
        button = new xpcmdbutton(&window);
        button->setGeometry(20, 10, 73, 17);
        button->setPointer(&pointer);
        QObject::connect(button, &xpcmdbutton::Click, button, [this] { events << "Click"; });
        QObject::connect(button, &xpcmdbutton::MouseOut, button, [this] { events << "MouseOut"; });
        QObject::connect(button, &xpcmdbutton::MouseDown, button,
                         [this](short &, short &, float &, float &) { events << "MouseDown"; });
        QObject::connect(button, &xpcmdbutton::MouseMove, button,
                         [this](short &, short &, float &x, float &Y) {
                             events << "MouseMove";
                             lastMove = QPointF(x, Y);
                         });
        QObject::connect(button, &xpcmdbutton::MouseUp, button,
                         [this](short &, short &, float &, float &) { events << "MouseUp"; });
        QObject::connect(button, &xpcmdbutton::KeyDown, button,
                         [this](short &KeyCode, short &Shift) {
                             events << QStringLiteral("KeyDown %1 %2").arg(KeyCode).arg(Shift);
                         });
        QObject::connect(button, &xpcmdbutton::KeyPress, button, [this](short &KeyAscii) {
            events << QStringLiteral("KeyPress %1").arg(KeyAscii);
        });
        QObject::connect(button, &xpcmdbutton::KeyUp, button, [this](short &KeyCode, short &) {
            events << QStringLiteral("KeyUp %1").arg(KeyCode);
        });
        // Shown, so that sizes and looks are settled as they are on screen.
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the test window was never exposed");
    }

    QString look() const
    {
        const short cell = button->paintedCell();
        return cell >= 0 && cell < 5 ? cellNames[cell] : QStringLiteral("none");
    }
    bool timing() const { return button->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive(); }

    // Before the window, so that they outlast the button, which uses the pointer and raises
    // events into the log as long as it lives.
    ScriptedPointer pointer;
    QStringList events;
    QPointF lastMove;
    QWidget window;
    xpcmdbutton *button = nullptr;
};

// Where a caption stands in its control: centred, and where the room left over is odd, the odd
// pixel is on the left and on the top. Empty when it stands so, or else the room it leaves on
// each side.
inline QString offCentre(const QWidget &caption, const QSize &room)
{
    const QRect at = caption.geometry();
    const int left = at.left(), right = room.width() - 1 - at.right();
    const int top = at.top(), bottom = room.height() - 1 - at.bottom();
    const auto even = [](int before, int after) { return before - after == 0 || before - after == 1; };
    if (even(left, right) && even(top, bottom))
        return QString();
    return QStringLiteral("left %1, right %2, top %3, bottom %4").arg(left).arg(right).arg(top).arg(bottom);
}

inline Qt::MouseButton buttonNamed(const QString &name)
{
    return name == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton;
}

// Plays a script of steps separated by ';' on the bench: "state N", "enable", "disable",
// "move X Y [left|right]", "press [left|right]", "release [left|right]", "tick X Y", "hide",
// "show", "caption TEXT" and "host-sets-button-1".
inline void play(Bench &bench, const QString &script)
{
    xpcmdbutton *button = bench.button;
    const QPointF centre(36, 8);
    for (const QString &step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList word = step.simplified().split(QLatin1Char(' '));
        const QString &verb = word.at(0);
        if (verb == QLatin1String("state")) {
            button->setState(word.at(1).toInt());
        } else if (verb == QLatin1String("enable") || verb == QLatin1String("disable")) {
            button->setEnabled(verb == QLatin1String("enable"));
        } else if (verb == QLatin1String("move")) {
            const Qt::MouseButtons held = word.size() > 3 ? buttonNamed(word.at(3)) : Qt::NoButton;
            Mouse::move(button, QPointF(word.at(1).toDouble(), word.at(2).toDouble()), held);
        } else if (verb == QLatin1String("press")) {
            Mouse::press(button, centre, buttonNamed(word.value(1)));
        } else if (verb == QLatin1String("release")) {
            Mouse::release(button, centre, buttonNamed(word.value(1)));
        } else if (verb == QLatin1String("tick")) {
            bench.pointer.placeOver(button, QPoint(word.at(1).toInt(), word.at(2).toInt()));
            button->Timer1_Timer();
        } else if (verb == QLatin1String("hide")) {
            button->hide();
        } else if (verb == QLatin1String("show")) {
            button->show();
        } else if (verb == QLatin1String("caption")) {
            button->setCaption(word.value(1));
        } else if (verb == QLatin1String("host-sets-button-1")) {
            QObject::connect(button, &xpcmdbutton::MouseMove, button,
                             [](short &Button, short &, float &, float &) { Button = 1; });
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

