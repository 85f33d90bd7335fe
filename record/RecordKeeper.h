// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BestRecord.h"

#include <QObject>
#include <QPointer>

class MessageBox;
class QWidget;
class SettingsStore;

// Keeps the best record across runs: reads it when the main window loads, and after every game
// saves the game if it beats the stored record, then reads the record back into the copy.
class RecordKeeper : public QObject
{
    Q_OBJECT
public:
    // The message about a record that could not be saved is shown over messageParent, the main
    // window.
    RecordKeeper(SettingsStore &store, MessageBox &messages, QWidget *messageParent = nullptr,
                 QObject *parent = nullptr);

    const BestRecord &record() const { return m_record; }

    static QString notSavedText();

public slots:
    // Answers the main window's load notification. A store that cannot be read leaves the copy
    // empty: the game is fully playable without a record.
    void LoadBestRecord();
    // Answers GameFinished, after the tally has been dismissed.
    void UpdateBestRecord(const QString &Score, const QString &ElapsedSeconds);

private:
    SettingsStore &m_store;
    MessageBox &m_messages;
    QPointer<QWidget> m_messageParent;
    BestRecord m_record;
};
