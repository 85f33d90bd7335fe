// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

// Tells whether anything has happened that could put the pointer somewhere else relative to a
// control, and wakes those waiting for it. The pointer can only leave a control in ways the
// program hears of: a move, a press or a release over one of its windows (a warp included), a
// crossing out of a window (off it, or under a window raised over it), a window or a widget
// moved, resized, shown or hidden, a window deactivated or exposed. A control that has found the
// pointer inside and nothing since can therefore stop polling until the next such event.
//
// A crossing that Qt does not hand on (a grab by another client taking the pointer away) is read
// from the X events themselves.
class PointerActivity : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // The application's one watcher, made on first use.
    static PointerActivity &instance();

    // Grows by one at every such event.
    quint64 generation() const { return m_generation; }
    // `wake` runs once, at the next such event, unless `context` is gone by then.
    void wakeOnNext(QObject *context, std::function<void()> wake);
    // How many wakes wait for the next event, those of contexts gone since included.
    std::size_t waiting() const { return m_waiting.size(); }

    static bool mayMovePointer(QEvent::Type type);
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PointerActivity();
    void happened();

    struct Waiter
    {
        QPointer<QObject> context;
        std::function<void()> wake;
    };
    quint64 m_generation = 0;
    std::vector<Waiter> m_waiting;
};
