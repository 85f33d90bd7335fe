// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form2.h"

#include <QObject>
#include <QPointer>

class SettingsStore;

// Answers the "Scores" menu command: loads the scores window if it is not open, and only brings
// it back into view if it is, so there is never a second one.
class ScoresOpener : public QObject
{
    Q_OBJECT
public:
    // The window takes its icon from mainWindow and opens just below it.
    ScoresOpener(SettingsStore &store, QWidget *mainWindow, QObject *parent = nullptr);
    ~ScoresOpener() override;

    // The open window, or null while it is not loaded.
    Form2 *window() const { return m_form2; }

public slots:
    void open();

private:
    SettingsStore &m_store;
    QPointer<QWidget> m_mainWindow;
    QPointer<Form2> m_form2;
};
