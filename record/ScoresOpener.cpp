#include "ScoresOpener.h"

#include "SettingsStore.h"

ScoresOpener::ScoresOpener(SettingsStore &store, QWidget *iconSource, QObject *parent)
    : QObject(parent), m_store(store), m_iconSource(iconSource)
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
        if (m_iconSource)
            m_form2->setWindowIcon(m_iconSource->windowIcon());
    }
    m_form2->show();
    m_form2->raise();
    m_form2->activateWindow();
}
