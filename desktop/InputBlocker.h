// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Keeps the player's keys and mouse away from one window and everything it owns (its menus, its
// boxes, its controls) from the moment it is blocked: the window still paints, and the window
// system's own events, a close request among them, still reach it. The program's other windows
// are not touched.
class InputBlocker : public QObject
{
    Q_OBJECT
public:
    explicit InputBlocker(QWidget &window, QObject *parent = nullptr);
    ~InputBlocker() override;

    // Whether a blocker keeps input from the object now. A press that comes by another way than
    // the keys and the mouse (an accessibility client's) asks this, so that it is refused where a
    // click would be.
    static bool keepsInputFrom(const QObject *object);

public slots:
    void block();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ownedByWindow(const QObject *object) const;

    QWidget &m_window;
    bool m_blocking = false;
};
