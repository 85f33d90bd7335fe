// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PointerPosition.h"
#include "PropertyBag.h"
#include "RetainedSurface.h"

#include <QApplication>
#include <QList>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

// A pointer that stands where the test puts it, in the client coordinates of one widget.
class ScriptedPointer : public PointerPosition
{
public:
    QPoint GetCursorPos() const override { return screen; }
    bool reportsEveryMove() const override { return everyMove; }
    void placeOver(const QWidget *widget, const QPoint &client) { screen = widget->mapToGlobal(client); }

    QPoint screen{-1000, -1000};
    // As over one of the program's windows; false as over another client's, or grabbed away.
    bool everyMove = true;
};

// A stored description that tells in which order the control read and wrote its keys.
class RecordingBag : public PropertyBag
{
public:
    using PropertyBag::PropertyBag;
    QVariant read(const QString &key, const QVariant &defaultValue) const override
    {
        reads << key;
        return PropertyBag::read(key, defaultValue);
    }
    void write(const QString &key, const QVariant &value, const QVariant &defaultValue) override
    {
        writes << key;
        PropertyBag::write(key, value, defaultValue);
    }

    mutable QStringList reads;
    QStringList writes;
};

// Every picture a control draws into its kept image, destination and source.
struct DrawLog
{
    explicit DrawLog(RetainedSurface &surface)
    {
        surface.setObserver([this](const QRect &dest, const QRect &source) {
            dests << dest;
            sources << source;
        });
    }

    void clear()
    {
        dests.clear();
        sources.clear();
    }

    QList<QRect> dests;
    QList<QRect> sources;
};

namespace Mouse {

inline void send(QWidget *widget, QEvent::Type type, const QPointF &at, Qt::MouseButton button,
                 Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void move(QWidget *widget, const QPointF &at, Qt::MouseButtons held = Qt::NoButton)
{
    send(widget, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void press(QWidget *widget, const QPointF &at, Qt::MouseButton button = Qt::LeftButton)
{
    send(widget, QEvent::MouseButtonPress, at, button, button);
}

inline void release(QWidget *widget, const QPointF &at, Qt::MouseButton button = Qt::LeftButton)
{
    send(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

inline void doubleClick(QWidget *widget, const QPointF &at)
{
    send(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
}

} // namespace Mouse
