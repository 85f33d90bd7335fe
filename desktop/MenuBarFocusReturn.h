// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

// Gives the keyboard back to the window's own widgets when its menu bar is left holding it. A
// menu closed with Escape leaves the keyboard with the menu bar, which takes the arrows until a
// second Escape hands the keyboard back to where it was. If the window loses the keyboard in
// between (to the guide or another program; or, under Wayland on a busy machine, for the moment
// the compositor takes to move it from the closed menu back to the window), the menu bar lets go
// of the arrows but keeps the focus, and the window comes back with its focus on a menu bar that
// answers neither Return nor Escape. So when the window comes back with the focus on a menu bar that
// highlights no menu, the focus goes back to where it was before the menu bar took it.
class MenuBarFocusReturn : public QObject
{
    Q_OBJECT
public:
    explicit MenuBarFocusReturn(QMenuBar &bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void giveBack();

    QMenuBar &m_bar;
    // Where the focus was when the menu bar last took it; the menu bar forgets it as it lets go.
    QPointer<QWidget> m_before;
};
