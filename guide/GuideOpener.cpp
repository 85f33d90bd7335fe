// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideOpener.h"

#include "FaceGuide.h"

GuideOpener::GuideOpener(QWidget *mainWindow, QObject *parent)
    : QObject(parent), m_mainWindow(mainWindow)
{
}

GuideOpener::~GuideOpener() = default;

void GuideOpener::open()
{
    if (!m_guide) {
        m_guide = std::make_unique<FaceGuide>();
        if (m_mainWindow)
            m_guide->setWindowIcon(m_mainWindow->windowIcon());
    }
    m_guide->setWindowState(m_guide->windowState() & ~Qt::WindowMinimized);
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}
