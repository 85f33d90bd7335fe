// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoresOpener.h"

#include "MaximiseRefusal.h"
#include "SettingsStore.h"
#include "WindowPlacement.h"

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
            // Centred on the screen, the scores would cover the face the player is reading.
            WindowPlacement::placeUnder(m_form2, m_mainWindow);
        }
    }
    // Minimised by the window manager, it would stay out of sight however often it is shown.
    if (m_form2->isMinimized())
        m_form2->setWindowState(m_form2->windowState() & ~Qt::WindowMinimized);
    m_form2->show();
    m_form2->raise();
    m_form2->activateWindow();
}
