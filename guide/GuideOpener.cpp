// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideOpener.h"

#include "FaceGuide.h"
#include "FrameExtents.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int Gap = 8;
// Narrower than this, the room beside the game holds no readable column of faces.
constexpr int NarrowestRoom = 160;

} // namespace

GuideOpener::GuideOpener(QWidget *mainWindow, QObject *parent)
    : QObject(parent), m_mainWindow(mainWindow)
{
}

GuideOpener::~GuideOpener() = default;

void GuideOpener::open()
{
    if (!m_guide) {
        m_guide = std::make_unique<FaceGuide>();
        m_guide->installEventFilter(this);
        if (m_mainWindow)
            m_guide->setWindowIcon(m_mainWindow->windowIcon());
    }
    QWidget *active = QApplication::activeWindow();
    if (active && active != m_guide.get())
        m_returnTo = active;
    if (m_guide->isHidden())
        placeAndSize();
    m_guide->setWindowState(m_guide->windowState() & ~Qt::WindowMinimized);
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}

// Beside the main window and the box that waits beside it, on the wider side, at the height of
// the screen; where the window system places windows itself, only sized for the screen.
void GuideOpener::placeAndSize()
{
    const QWidget *main = m_mainWindow;
    const QScreen *screen = main && main->isVisible() ? main->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize frame = guideFrame();
    if (!main || !main->isVisible() || WindowPlacement::leftToWindowSystem()) {
        m_guide->fitTo(available.size() - frame);
        return;
    }
    QRect occupied = main->frameGeometry();
    if (const QWidget *box = QApplication::activeModalWidget(); box && box->isVisible())
        occupied |= box->frameGeometry();
    const QRect side = WindowPlacement::widerSide(occupied, available, Gap);
    if (side.width() - frame.width() >= NarrowestRoom) {
        m_guide->fitTo(side.size() - frame);
        WindowPlacement::placeBeside(m_guide.get(), main, occupied, frame);
    } else {
        m_guide->fitTo(available.size() - frame);
        WindowPlacement::placeBeside(m_guide.get(), main, main->frameGeometry(), frame);
    }
}

// A window manager that can tell says what the guide's frame will be before it ever frames it, so
// that the first opening is already the size and place of every later one. Where none tells, the
// guide knows its frame once framed, and before that the main window's is the best guess; the
// guide, which can be resized, may get handles that the main window has not.
QSize GuideOpener::guideFrame()
{
    if (const std::optional<QMargins> asked = m_guide->frameToCome()) {
        const QWindow *native = m_guide->windowHandle();
        return FrameExtents::added(*asked, native ? native->devicePixelRatio() : 1);
    }
    const QSize learnt = m_guide->frameGeometry().size() - m_guide->size();
    if (!learnt.isEmpty())
        return learnt;
    const QWidget *main = m_mainWindow;
    return (main && main->isVisible() ? WindowPlacement::frameAround(main) : QSize(8, 32))
        + QSize(8, 8);
}

bool GuideOpener::eventFilter(QObject *watched, QEvent *event)
{
    // The window manager would give the keyboard to whichever window it likes next; the box
    // the player came from still waits for its OK.
    if (watched == m_guide.get() && event->type() == QEvent::Close && m_returnTo
        && m_returnTo->isVisible() && QApplication::activeWindow() == m_guide.get())
        m_returnTo->activateWindow();
    return QObject::eventFilter(watched, event);
}
