// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoresOpener.h"

#include "MaximiseRefusal.h"
#include "SettingsStore.h"
#include "WindowPlacement.h"

#include <QScreen>

#include <algorithm>

ScoresOpener::ScoresOpener(SettingsStore &store, QWidget *mainWindow, QObject *parent)
    : QObject(parent), m_store(store), m_mainWindow(mainWindow)
{
}

ScoresOpener::~ScoresOpener()
{
    delete m_form2;
}

void ScoresOpener::open()
{
    // A closed window is unloaded, though its deletion may still be pending.
    if (!m_form2 || m_form2->isHidden()) {
        m_form2 = new Form2(m_store);
        new MaximiseRefusal(*m_form2);
        if (m_mainWindow) {
            m_form2->setWindowIcon(m_mainWindow->windowIcon());
            placeBesideMainWindow();
        }
    }
    // Minimised by the window manager, it would stay out of sight however often it is shown.
    if (m_form2->isMinimized())
        m_form2->setWindowState(m_form2->windowState() & ~Qt::WindowMinimized);
    m_form2->show();
    m_form2->raise();
    m_form2->activateWindow();
}

// Centred on the screen, the scores would cover the face the player is reading; so the window
// opens centred under the main window, or above it where the screen ends first.
void ScoresOpener::placeBesideMainWindow()
{
    if (WindowPlacement::leftToWindowSystem())
        return;
    const QRect main = m_mainWindow->frameGeometry();
    const QScreen *screen = m_mainWindow->screen();
    if (!screen || !m_mainWindow->isVisible())
        return;
    const QRect room = screen->availableGeometry();
    constexpr int Gap = 8;
    // The frame the window manager adds is not known before the first show; the main window's
    // own frame is the best guess for it.
    const int frameHeight = main.height() - m_mainWindow->height();
    QPoint topLeft(main.center().x() - m_form2->width() / 2, main.bottom() + Gap);
    if (topLeft.y() + m_form2->height() + frameHeight > room.bottom())
        topLeft.setY(main.top() - Gap - m_form2->height() - frameHeight);
    const int rightmost = std::max(room.left(), room.right() - m_form2->width());
    topLeft.setX(std::clamp(topLeft.x(), room.left(), rightmost));
    topLeft.setY(std::max(topLeft.y(), room.top()));
    m_form2->move(topLeft);
}
