// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActiveWindowSync.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

ActiveWindowSync::ActiveWindowSync()
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ActiveWindowSync::followSoon);
    qApp->installEventFilter(this);
}

bool ActiveWindowSync::eventFilter(QObject *watched, QEvent *event)
{
    // A menu closing ends the time in which the change went unheard.
    if (event->type() == QEvent::Hide && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->windowType() == Qt::Popup)
        followSoon();
    return false;
}

// After the event at hand: Qt settles its own idea of the active window first.
void ActiveWindowSync::followSoon()
{
    QMetaObject::invokeMethod(this, &ActiveWindowSync::follow, Qt::QueuedConnection);
}

void ActiveWindowSync::follow()
{
    if (QApplication::activePopupWidget())
        return;
    const QWindow *focused = QGuiApplication::focusWindow();
    if (!focused)
        return;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->windowHandle() == focused) {
            if (window != QApplication::activeWindow() && window->isVisible())
                QApplication::setActiveWindow(window);
            return;
        }
}
