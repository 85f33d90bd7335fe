// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFixtures.h"
#include "RecordKeeper.h"
#include "SettingsStore.h"

#include <QProcess>
#include <QTest>
#include <QWidget>

namespace {

const QString App = QStringLiteral("Ostvar");
const QString Section = QStringLiteral("mirthwick");
const QString Time = QStringLiteral("time");
const QString Score = QStringLiteral("score");

// Stores the texts given; a null text leaves its key out.
void seed(SettingsStore &store, const QString &time, const QString &score)
{
    SettingsStore::Entries entries;
    if (!time.isNull())
        entries.append({Time, time});
    if (!score.isNull())
        entries.append({Score, score});
    if (!entries.isEmpty())
        QVERIFY(store.write(App, Section, entries));
}

} // namespace

// The best record on a real settings file in a folder of its own.
class TestRecordKeeper : public QObject
{
    Q_OBJECT
private slots:
    void updateRule_data();
    void updateRule();
    void handEditedFileIsNoRecord_data();
    void handEditedFileIsNoRecord();
    void partlyReadableFileIsRewritten();
    void foreignValueDoesNotStopTheSaves();
    void laterCopyDoesNotLowerTheRecord_data();
    void laterCopyDoesNotLowerTheRecord();
    void racingCopiesNeverLowerTheRecord();
    void failedSaveIsToldOnce_data();
    void failedSaveIsToldOnce();
    void failingReadAtLoadIsIgnored_data();
    void failingReadAtLoadIsIgnored();

private:
    MessageRecorder m_messages;
    QWidget m_window;
};

void TestRecordKeeper::updateRule_data()
{
    QTest::addColumn<QString>("storedTime");
    QTest::addColumn<QString>("storedScore");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("wantTime");
    QTest::addColumn<QString>("wantScore");
    const QString none;
    QTest::newRow("first game ever, score 0") << none << none << "0" << "12" << "12" << "0";
    QTest::newRow("9 then 10") << "40" << "9" << "10" << "50" << "50" << "10";
    QTest::newRow("10 then 9") << "40" << "10" << "9" << "5" << "40" << "10";
    QTest::newRow("equal score, better time") << "30" << "5" << "5" << "20" << "30" << "5";
    QTest::newRow("higher score, slower") << "20" << "5" << "6" << "90" << "90" << "6";
    QTest::newRow("time present, score missing") << "30" << none << "3" << "44" << "44" << "3";
    QTest::newRow("score empty") << "30" << "" << "0" << "44" << "44" << "0";

    // Texts that no game writes count as no record, so that even a game with no right answer
    // replaces them and the player is out of the bad state after one game.
    const QStringList bad = {
        QStringLiteral("abc"), QStringLiteral("-3"), QStringLiteral(" 7"), QStringLiteral("7 "),
        QStringLiteral("7.5"), QStringLiteral("011"), QStringLiteral("11"),
        QStringLiteral("99999999999999999999"), QStringLiteral("<b>9</b>"),
        QStringLiteral("７"), QStringLiteral("٧"), QStringLiteral("sept é"),
    };
    for (const QString &text : bad)
        QTest::addRow("bad score \"%s\"", qPrintable(text)) << "30" << text << "0" << "8" << "8" << "0";
    QTest::newRow("bad score, 100 KB of digits")
        << "30" << QString(100 * 1024, u'7') << "0" << "8" << "8" << "0";
    QTest::newRow("bad score, 100 KB of text")
        << "30" << QString(100 * 1024, u'x') << "2" << "8" << "8" << "2";
}

void TestRecordKeeper::updateRule()
{
    QFETCH(QString, storedTime);
    QFETCH(QString, storedScore);
    QFETCH(QString, score);
    QFETCH(QString, seconds);
    QFETCH(QString, wantTime);
    QFETCH(QString, wantScore);
    ConfigFolder folder;
    SettingsStore store(folder.path());
    seed(store, storedTime, storedScore);
    m_messages.texts.clear();

    RecordKeeper keeper(store, m_messages, &m_window);
    keeper.LoadBestRecord();
    // The copy holds the stored texts as they are, so the rule really meets them.
    QCOMPARE(keeper.record().BestTime, storedTime.isNull() ? QString() : storedTime);
    QCOMPARE(keeper.record().BestScore, storedScore.isNull() ? QString() : storedScore);

    keeper.UpdateBestRecord(score, seconds);
    QCOMPARE(folder.onDisk(Time), wantTime);
    QCOMPARE(folder.onDisk(Score), wantScore);
    QCOMPARE(keeper.record().BestTime, wantTime);
    QCOMPARE(keeper.record().BestScore, wantScore);
    QCOMPARE(m_messages.texts, QStringList());
}

void TestRecordKeeper::handEditedFileIsNoRecord_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("a list") << QByteArray("[mirthwick]\nscore=1,0\ntime=30\n");
    QTest::newRow("an empty variant") << QByteArray("[mirthwick]\nscore=@Invalid()\ntime=30\n");
    QTest::newRow("an unknown variant type")
        << QByteArray("[mirthwick]\nscore=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xff\\xff)\ntime=30\n");
    QTest::newRow("binary") << QByteArray("\x01\x02\xff\xfe\x80=\n\n=\xc3(\n", 13);
}

void TestRecordKeeper::handEditedFileIsNoRecord()
{
    QFETCH(QByteArray, content);
    ConfigFolder folder;
    folder.writeRaw(content);
    SettingsStore store(folder.path());
    m_messages.texts.clear();
    RecordKeeper keeper(store, m_messages, &m_window);
    keeper.LoadBestRecord();
    keeper.UpdateBestRecord(QStringLiteral("0"), QStringLiteral("8"));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("0"));
    QCOMPARE(keeper.record().BestScore, QStringLiteral("0"));
    QCOMPARE(keeper.record().BestTime, QStringLiteral("8"));
    QCOMPARE(m_messages.texts, QStringList());
}

// A file that QSettings reads only in part is rewritten from that part with the new record, so
// that the player is not stuck with it.
void TestRecordKeeper::partlyReadableFileIsRewritten()
{
    ConfigFolder folder;
    folder.writeRaw("[mirthwick\nscore=3\ntime=30\n[notes]\nkeep=this\n");
    SettingsStore store(folder.path());
    m_messages.texts.clear();
    RecordKeeper keeper(store, m_messages, &m_window);
    keeper.LoadBestRecord();
    QCOMPARE(keeper.record().BestScore, QStringLiteral("3"));
    keeper.UpdateBestRecord(QStringLiteral("9"), QStringLiteral("8"));
    QCOMPARE(folder.bytes(), QByteArray("[mirthwick]\nscore=9\ntime=8\n\n[notes]\nkeep=this\n"));
    QCOMPARE(m_messages.texts, QStringList());
}

// A NaN stored by another program in another section of the file: QSettings cannot compare it
// even with itself, and the game saves its records all the same, game after game.
void TestRecordKeeper::foreignValueDoesNotStopTheSaves()
{
    ConfigFolder folder;
    folder.writeRaw("[other]\nx=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n\n"
                    "[mirthwick]\nscore=3\ntime=30\n");
    SettingsStore store(folder.path());
    m_messages.texts.clear();
    RecordKeeper keeper(store, m_messages, &m_window);
    keeper.LoadBestRecord();
    keeper.UpdateBestRecord(QStringLiteral("5"), QStringLiteral("41"));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("5"));
    keeper.UpdateBestRecord(QStringLiteral("7"), QStringLiteral("52"));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("7"));
    QCOMPARE(keeper.record().BestTime, QStringLiteral("52"));
    QCOMPARE(m_messages.texts, QStringList());
}

// Two copies of the game on one settings file: the copy that finishes later decides against the
// record as it is stored then, not as it was when that copy loaded.
void TestRecordKeeper::laterCopyDoesNotLowerTheRecord_data()
{
    QTest::addColumn<QString>("laterScore");
    QTest::addColumn<QString>("wantTime");
    QTest::addColumn<QString>("wantScore");
    QTest::newRow("lower score keeps the record") << "5" << "40" << "9";
    QTest::newRow("equal score keeps the record") << "9" << "40" << "9";
    QTest::newRow("higher score replaces it") << "10" << "77" << "10";
}

void TestRecordKeeper::laterCopyDoesNotLowerTheRecord()
{
    QFETCH(QString, laterScore);
    QFETCH(QString, wantTime);
    QFETCH(QString, wantScore);
    ConfigFolder folder;
    SettingsStore firstStore(folder.path());
    SettingsStore laterStore(folder.path());
    m_messages.texts.clear();
    RecordKeeper first(firstStore, m_messages, &m_window);
    RecordKeeper later(laterStore, m_messages, &m_window);
    first.LoadBestRecord();
    later.LoadBestRecord();

    first.UpdateBestRecord(QStringLiteral("9"), QStringLiteral("40"));
    QCOMPARE(later.record().BestScore, QString());
    later.UpdateBestRecord(laterScore, QStringLiteral("77"));

    QCOMPARE(folder.onDisk(Time), wantTime);
    QCOMPARE(folder.onDisk(Score), wantScore);
    // The later copy's own record follows the store.
    QCOMPARE(later.record().BestTime, wantTime);
    QCOMPARE(later.record().BestScore, wantScore);
    QCOMPARE(m_messages.texts, QStringList());
}

// Two processes finish a game with 8 and with 9 at the same moment against a stored 5, round
// after round: whichever comes second must see the other's record, so the file always ends at 9.
void TestRecordKeeper::racingCopiesNeverLowerTheRecord()
{
    ConfigFolder folder;
    SettingsStore store(folder.path());
    QProcess copies[2];
    for (QProcess &copy : copies) {
        copy.start(QStringLiteral(RECORD_UPDATER), {folder.path()});
        QVERIFY(copy.waitForStarted());
    }
    constexpr int Rounds = 200;
    int lowered = 0;
    for (int round = 0; round < Rounds; ++round) {
        seed(store, QStringLiteral("30"), QStringLiteral("5"));
        // Each copy plays each score in turn, and each goes first in turn.
        QProcess &first = copies[round % 2];
        QProcess &second = copies[1 - round % 2];
        first.write(round % 4 < 2 ? "9\n" : "8\n");
        second.write(round % 4 < 2 ? "8\n" : "9\n");
        // QProcess passes the lines on only when asked to: both go out before either answer is
        // waited for.
        QVERIFY(first.waitForBytesWritten() && second.waitForBytesWritten());
        for (QProcess &copy : copies) {
            while (!copy.canReadLine())
                QVERIFY2(copy.waitForReadyRead(10000), qPrintable(copy.readAllStandardError()));
            QCOMPARE(copy.readLine(), QByteArray("done\n"));
        }
        if (folder.onDisk(Score) != QStringLiteral("9"))
            ++lowered;
        else
            QCOMPARE(folder.onDisk(Time), QStringLiteral("9"));
    }
    for (QProcess &copy : copies) {
        copy.closeWriteChannel();
        QVERIFY(copy.waitForFinished());
    }
    qInfo("%d of %d rounds ended lower than the higher score", lowered, Rounds);
    QCOMPARE(lowered, 0);
}

void TestRecordKeeper::failedSaveIsToldOnce_data()
{
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<bool>("oldRecordThere");
    QTest::newRow("read-only folder") << Breakage::ReadOnlyFolder << true;
    QTest::newRow("folder in the file's place") << Breakage::FolderInFilesPlace << false;
    QTest::newRow("file in the folder's place") << Breakage::FileInFoldersPlace << false;
    QTest::newRow("disk full") << Breakage::DiskFull << true;
}

void TestRecordKeeper::failedSaveIsToldOnce()
{
    QFETCH(Breakage, breakage);
    QFETCH(bool, oldRecordThere);
    ConfigFolder folder;
    SettingsStore store(folder.path());
    // Larger than a lock file: a full disk stops the new content only.
    QVERIFY(store.write(App, QStringLiteral("other"), QStringLiteral("note"), QString(300, u'n')));
    seed(store, QStringLiteral("30"), QStringLiteral("5"));
    m_messages.texts.clear();
    m_messages.parents.clear();
    RecordKeeper keeper(store, m_messages, &m_window);
    keeper.LoadBestRecord();

    StoreBreaker breaker(folder, breakage);
    const QByteArray before = folder.bytes();
    keeper.UpdateBestRecord(QStringLiteral("10"), QStringLiteral("1234"));
    QCOMPARE(m_messages.texts, QStringList{RecordKeeper::notSavedText()});
    QCOMPARE(m_messages.parents, QList<QWidget *>{&m_window});
    QCOMPARE(folder.bytes(), before);
    // The copy is read back as after any game: the old record, or nothing where it cannot be read.
    QCOMPARE(keeper.record().BestScore, oldRecordThere ? QStringLiteral("5") : QString());
    QCOMPARE(keeper.record().BestTime, oldRecordThere ? QStringLiteral("30") : QString());

    // The next game, with the store mended, saves as if nothing had happened.
    breaker.mend();
    keeper.UpdateBestRecord(QStringLiteral("10"), QStringLiteral("1234"));
    QCOMPARE(m_messages.texts.size(), 1);
    QCOMPARE(folder.onDisk(Score), QStringLiteral("10"));
    QCOMPARE(keeper.record().BestTime, QStringLiteral("1234"));
}

void TestRecordKeeper::failingReadAtLoadIsIgnored_data()
{
    QTest::addColumn<Breakage>("breakage");
    QTest::newRow("folder in the file's place") << Breakage::FolderInFilesPlace;
    QTest::newRow("unreadable file") << Breakage::UnreadableFile;
}

void TestRecordKeeper::failingReadAtLoadIsIgnored()
{
    QFETCH(Breakage, breakage);
    ConfigFolder folder;
    SettingsStore store(folder.path());
    seed(store, QStringLiteral("30"), QStringLiteral("5"));
    m_messages.texts.clear();
    StoreBreaker breaker(folder, breakage);
    RecordKeeper keeper(store, m_messages, &m_window);
    keeper.LoadBestRecord();
    QCOMPARE(keeper.record().BestTime, QString());
    QCOMPARE(keeper.record().BestScore, QString());
    QCOMPARE(m_messages.texts, QStringList());
}

QTEST_MAIN(TestRecordKeeper)
#include "test_recordkeeper.moc"
