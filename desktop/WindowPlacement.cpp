// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include "WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowPlacement {

namespace {
// Between a window and the one it belongs to.
constexpr int Gap = 8;

// Where a window `length` pixels long starts that would start at `wanted`, held between `first`
// and `last`; at `first` where it is longer than that.
int levelled(int wanted, int first, int last, int length)
{
    return std::clamp(wanted, first, std::max(first, last + 1 - length));
}
} // namespace

std::optional<QPoint> beside(const QRect &main, const QSize &size, const QRect &room, int gap)
{
    if (size.height() <= room.height()) {
        const int top = levelled(main.top(), room.top(), room.bottom(), size.height());
        const int right = main.right() + 1 + gap;
        if (right + size.width() - 1 <= room.right())
            return QPoint(right, top);
        const int left = main.left() - gap - size.width();
        if (left >= room.left())
            return QPoint(left, top);
    }
    if (size.width() <= room.width()) {
        const int below = main.bottom() + 1 + gap;
        if (below + size.height() - 1 <= room.bottom())
            return QPoint(levelled(main.left(), room.left(), room.right(), size.width()), below);
    }
    return std::nullopt;
}

bool leftToWindowSystem()
{
    return WindowSystem::isWayland();
}

void centreOnScreen(QWidget *window)
{
    if (leftToWindowSystem())
        return;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

QRect widerSide(const QRect &occupied, const QRect &room, int gap)
{
    const QRect left(QPoint(room.left(), room.top()),
                     QPoint(std::min(room.right(), occupied.left() - 1 - gap), room.bottom()));
    const QRect right(QPoint(std::max(room.left(), occupied.right() + 1 + gap), room.top()),
                      room.bottomRight());
    const int leftWidth = left.isValid() ? left.width() : 0;
    const int rightWidth = right.isValid() ? right.width() : 0;
    if (leftWidth == 0 && rightWidth == 0)
        return QRect();
    return rightWidth >= leftWidth ? right : left;
}

QSize frameAround(const QWidget *main)
{
    return main->frameGeometry().size() - main->size();
}

void placeBeside(QWidget *window, const QWidget *main)
{
    if (main)
        placeBeside(window, main, main->frameGeometry(), frameAround(main));
}

void placeBeside(QWidget *window, const QWidget *main, const QRect &occupied, const QSize &frame)
{
    if (leftToWindowSystem())
        return;
    if (!main || !main->isVisible() || !main->screen())
        return;
    // The window manager frames the new window only once it is shown; the main window's own
    // frame is the best guess for where its client area will lie in it.
    const QPoint inset = main->geometry().topLeft() - main->frameGeometry().topLeft();
    const QSize size = window->size() + frame;
    // Placed by its client area: a window manager may take a frame position given before the
    // window has its frame for the client's.
    if (const auto topLeft = beside(occupied, size, main->screen()->availableGeometry(), Gap))
        window->setGeometry(QRect(*topLeft + inset, window->size()));
}

QPoint underOrAbove(const QRect &main, const QSize &size, const QRect &room, int gap)
{
    int top = main.bottom() + 1 + gap;
    if (top + size.height() - 1 > room.bottom())
        top = main.top() - gap - size.height();
    const int left = main.left() + (main.width() - size.width()) / 2;
    return QPoint(levelled(left, room.left(), room.right(), size.width()),
                  std::max(top, room.top()));
}

void placeUnder(QWidget *window, const QWidget *main)
{
    if (leftToWindowSystem())
        return;
    const QScreen *screen = main->screen();
    if (!screen || !main->isVisible())
        return;
    // The frame the window manager adds is not known before the first show; the main window's
    // own frame is the best guess for it.
    window->move(underOrAbove(main->frameGeometry(), window->size() + frameAround(main),
                              screen->availableGeometry(), Gap));
}

} // namespace WindowPlacement
