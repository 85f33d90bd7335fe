// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuBarFocusReturn.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>

MenuBarFocusReturn::MenuBarFocusReturn(QMenuBar &bar) : QObject(&bar), m_bar(bar)
{
    m_bar.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now == &m_bar && old && old->window() == m_bar.window())
            m_before = old;
    });
}

bool MenuBarFocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_bar && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
        // After the event: the window's activation and the menu bar's own state settle first.
        QMetaObject::invokeMethod(this, &MenuBarFocusReturn::giveBack, Qt::QueuedConnection);
    return false;
}

void MenuBarFocusReturn::giveBack()
{
    // A highlighted menu or an open one means the menu bar is still taking keys.
    if (!m_bar.hasFocus() || m_bar.activeAction() || QApplication::activePopupWidget())
        return;
    if (m_before && m_before->isVisible() && m_before->isEnabled()
        && m_before->focusPolicy() != Qt::NoFocus)
        m_before->setFocus(Qt::ActiveWindowFocusReason);
}
