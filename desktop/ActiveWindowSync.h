// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Keeps the window that the widgets take for active the one that has the keyboard. A window
// system may hand the keyboard to another window while a menu is open (under Wayland a click on
// the menu bar of a window without the focus opens the menu before the focus arrives); Qt takes no
// note of such a change while the menu is up, and the window that had the focus before stays
// "active" to the widgets. Then the keys reach the focused window while its access keys
// (Alt+M) and other window shortcuts wait on the other one, and a letter is typed instead. So
// once no menu is open, the active window is made the one with the keyboard again.
class ActiveWindowSync : public QObject
{
    Q_OBJECT
public:
    ActiveWindowSync();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void followSoon();
};
