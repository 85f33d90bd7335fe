// SPDX-License-Identifier: GPL-3.0-or-later
#include "PressGate.h"

#include "InputBlocker.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's own rule for which windows a modal one blocks, from what it lets a program see: an
// application-modal window blocks every window but its own and those it owns; a window-modal one
// blocks the windows it belongs to, up its chain of owners.
bool blockedBy(const QWindow *modal, const QWindow *window)
{
    if (modal == window || modal->isAncestorOf(window, QWindow::IncludeTransients))
        return false;
    if (modal->modality() == Qt::ApplicationModal)
        return true;
    for (const QWindow *owner = window; owner; owner = owner->parent(QWindow::IncludeTransients))
        if (owner->isAncestorOf(modal, QWindow::IncludeTransients))
            return true;
    return false;
}

bool blockedByModal(const QWidget *widget)
{
    const QWindow *window = widget->window()->windowHandle();
    if (!window)
        return false;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (const QWindow *other : windows)
        if (other->isVisible() && other->isModal() && blockedBy(other, window))
            return true;
    return false;
}

} // namespace

namespace PressGate {

bool windowTakesInput(const QWidget *widget)
{
    return !blockedByModal(widget) && !InputBlocker::keepsInputFrom(widget);
}

bool admits(const QWidget *control)
{
    return control->isVisible() && control->isEnabled() && windowTakesInput(control);
}

} // namespace PressGate
