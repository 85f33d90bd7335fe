// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputBlocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

bool isKeyOrMouse(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace {

// Every blocker alive, all on the user-interface thread.
QList<const InputBlocker *> &blockers()
{
    static QList<const InputBlocker *> all;
    return all;
}

} // namespace

InputBlocker::InputBlocker(QWidget &window, QObject *parent) : QObject(parent), m_window(window)
{
    blockers().append(this);
}

InputBlocker::~InputBlocker()
{
    blockers().removeOne(this);
}

bool InputBlocker::keepsInputFrom(const QObject *object)
{
    return std::any_of(blockers().cbegin(), blockers().cend(), [object](const InputBlocker *b) {
        return b->m_blocking && b->ownedByWindow(object);
    });
}

// A filter on the whole application rather than on the window: the keys reach the focused control,
// the menus are windows of their own, and shortcuts go to the window's actions.
void InputBlocker::block()
{
    if (m_blocking)
        return;
    m_blocking = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool InputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    return isKeyOrMouse(event->type()) && ownedByWindow(watched);
}

bool InputBlocker::ownedByWindow(const QObject *object) const
{
    for (; object; object = object->parent())
        if (object == &m_window)
            return true;
    return false;
}
