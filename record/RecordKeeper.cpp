// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordKeeper.h"

#include "MessageBox.h"
#include "SettingsStore.h"
#include "StoredRecord.h"

#include <QWidget>

RecordKeeper::RecordKeeper(SettingsStore &store, MessageBox &messages, QWidget *messageParent,
                           QObject *parent)
    : QObject(parent), m_store(store), m_messages(messages), m_messageParent(messageParent)
{
}

QString RecordKeeper::notSavedText()
{
    return QStringLiteral("Le record n'a pas pu être enregistré.");
}

void RecordKeeper::LoadBestRecord()
{
    m_record.BestTime = m_store.read(StoredRecord::application(), StoredRecord::section(),
                                     StoredRecord::timeKey());
    m_record.BestScore = m_store.read(StoredRecord::application(), StoredRecord::section(),
                                      StoredRecord::scoreKey());
}

void RecordKeeper::UpdateBestRecord(const QString &Score, const QString &ElapsedSeconds)
{
    bool saved = true;
    // A game that does not beat the record as it stands now never touches the file, so a store
    // that cannot be written costs such a game nothing; the record only ever rises, so the
    // locked look would turn it away too. A game that does beat it is compared again with the
    // file locked, where no other copy of the game can raise the record between the comparison
    // and the write.
    if (StoredRecord::beats(Score, m_store.read(StoredRecord::application(), StoredRecord::section(),
                                  StoredRecord::scoreKey()))) {
        // Both in one replacement of the file: a game killed halfway leaves the old pair or the
        // new one, never this game's time with the old score.
        const auto outcome = m_store.writeIf(
            StoredRecord::application(), StoredRecord::section(),
            {{StoredRecord::timeKey(), ElapsedSeconds}, {StoredRecord::scoreKey(), Score}},
            [&Score](const SettingsStore::StoredValue &stored) {
                return StoredRecord::beats(Score, stored(StoredRecord::scoreKey()));
            });
        saved = outcome != SettingsStore::Outcome::Failed;
    }
    LoadBestRecord();
    if (!saved)
        m_messages.show(m_messageParent, notSavedText());
}

