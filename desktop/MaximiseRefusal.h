// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QObject>
#include <QSize>

class QWidget;
class QWindow;

// Keeps a fixed-size window out of the maximised state. Where Qt draws the frame itself (weston,
// GNOME) the frame offers a maximise button whatever the window asks for, and a compositor that
// has configured a window maximised cuts the program off unless the window takes exactly the
// size it was given. So the fixed size is let go the moment maximising is asked for, the window
// takes what the compositor gives while it is held maximised, and asks at once to be put back;
// back in its normal state, it keeps its own size again. A window that is not of fixed size is
// left alone.
class MaximiseRefusal : public QObject
{
    Q_OBJECT
public:
    explicit MaximiseRefusal(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWindow *window);
    void letGo();
    void holdAgain();

    QWidget &m_window;
    QWindow *m_watched = nullptr;
    bool m_letGo = false;
    // The compositor has held the window maximised since it was let go.
    bool m_wasMaximised = false;
    QSize m_minimum;
    QSize m_maximum;
    QLayout::SizeConstraint m_constraint = QLayout::SetDefaultConstraint;
};
