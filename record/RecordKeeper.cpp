#include "RecordKeeper.h"

#include "Decimal.h"
#include "MessageBox.h"
#include "SettingsStore.h"
#include "StoredRecord.h"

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
    if (beatsStoredRecord(Score)) {
        // Both in one replacement of the file: a game killed halfway leaves the old pair or the
        // new one, never this game's time with the old score.
        saved = m_store.write(StoredRecord::application(), StoredRecord::section(),
                              {{StoredRecord::timeKey(), ElapsedSeconds},
                               {StoredRecord::scoreKey(), Score}});
    }
    LoadBestRecord();
    if (!saved)
        m_messages.show(m_messageParent, notSavedText());
}

bool RecordKeeper::beatsStoredRecord(const QString &score) const
{
    const std::optional<qint64> game = Decimal::toNumber(score);
    if (!game)
        return false;
    // The store as it is now, not the copy read at load: another copy of the game may have
    // raised the record since, and must not see it lowered by a worse game played here.
    const std::optional<int> stored = StoredRecord::score(m_store.read(
        StoredRecord::application(), StoredRecord::section(), StoredRecord::scoreKey()));
    return !stored || *game > *stored;
}
