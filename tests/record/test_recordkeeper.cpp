// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigFolder.h"
#include "MessageRecorder.h"
#include "RecordKeeper.h"
#include "SettingsStore.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using namespace StoredNames;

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

// Another copy of the game writes `content` over the file in place, and the clock of the file
// system ticks too coarsely for its modification time to change: the file keeps the size and
// the time that a cached view of the old content was taken at.
void overwriteKeepingTheTime(const ConfigFolder &folder, const QByteArray &content)
{
    const QByteArray name = QFile::encodeName(folder.file());
    struct stat before = {};
    QCOMPARE(::stat(name.constData(), &before), 0);
    QCOMPARE(qint64(before.st_size), qint64(content.size()));
    QFile file(folder.file());
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
    file.close();
    const timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
    struct stat after = {};
    QCOMPARE(::stat(name.constData(), &after), 0);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// A busy loop on every processor, for as long as it lives.
class BusyCores
{
public:
    BusyCores()
    {
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            auto *loop = new QProcess;
            loop->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                                    QStringLiteral("while :; do :; done")});
            m_loops.append(loop);
        }
    }
    ~BusyCores()
    {
        for (QProcess *loop : std::as_const(m_loops)) {
            loop->kill();
            loop->waitForFinished();
            delete loop;
        }
    }

private:
    QList<QProcess *> m_loops;
};

// A copy of the game (the record updater) run under strace, which can make a system call fail or
// stop the copy right after one.
class TracedCopy
{
public:
    TracedCopy(const QString &folder, const QStringList &straceArguments)
    {
        // strace tells on its standard error what it traces and when the copy stops.
        m_strace.start(QStringLiteral("strace"),
                       QStringList{QStringLiteral("-f"), QStringLiteral("-q")} + straceArguments
                           + QStringList{QStringLiteral(RECORD_UPDATER), folder});
    }
    ~TracedCopy()
    {
        if (const qint64 pid = copyPid())
            ::kill(pid_t(pid), SIGCONT);
        m_strace.closeWriteChannel();
        if (!m_strace.waitForFinished(10000))
            m_strace.kill();
    }

    QProcess &process() { return m_strace; }

    // The traced program, a child of strace; 0 until it runs.
    qint64 copyPid() const
    {
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(m_strace.processId()));
        if (!children.open(QIODevice::ReadOnly))
            return 0;
        return children.readAll().trimmed().split(' ').value(0).toLongLong();
    }

    // Waits until the copy has been stopped by a signal that strace sent it; false if it never is.
    bool waitForStop()
    {
        QDeadlineTimer deadline(10000);
        // A wait on the process returns for its standard output only; this polls the other one.
        while (!m_trace.contains("--- stopped by SIGSTOP ---") && !deadline.hasExpired()) {
            m_strace.waitForReadyRead(10);
            m_trace += m_strace.readAllStandardError();
        }
        return m_trace.contains("--- stopped by SIGSTOP ---");
    }

    // Plays a game of `score` and gives the copy's answer: "done", or "message" when it told the
    // player that the record was not saved.
    QByteArray play(const QByteArray &score)
    {
        m_strace.write(score + '\n');
        m_strace.waitForBytesWritten();
        return answer();
    }

    QByteArray answer()
    {
        while (!m_strace.canReadLine())
            if (!m_strace.waitForReadyRead(10000))
                return "no answer: " + m_strace.readAllStandardError();
        return m_strace.readLine().trimmed();
    }

private:
    QProcess m_strace;
    QByteArray m_trace;
};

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
    void sameSizeAndTimeIsNoStaleRecord();
    void longLivedCopyNeverLowersTheRecord();
    void replacedWhileBeingReadIsNoStaleRecord();
    void unsupportedFolderLockStillSaves_data();
    void unsupportedFolderLockStillSaves();
    void unlistableFolderStillSaves();
    void heldLockIsToldAtOnce();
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

    // Stored texts that are decimal integers, written the shortest way or not, are the numbers
    // they say, however large.
    const QString twentyDigits = QStringLiteral("99999999999999999999");
    const QString manyDigits = QString(100 * 1024, u'7');
    const QString longZeros = QString(100 * 1024, u'0') + u'4';
    // Row name, stored score, game score, and whether the game replaces the record.
    const struct
    {
        const char *name;
        QString stored;
        const char *game;
        bool replaces;
    } numbers[] = {
        {"05, game 0", QStringLiteral("05"), "0", false},
        {"05, game 3", QStringLiteral("05"), "3", false},
        {"05, game 10", QStringLiteral("05"), "10", true},
        {"11, game 0", QStringLiteral("11"), "0", false},
        {"11, game 3", QStringLiteral("11"), "3", false},
        {"11, game 10", QStringLiteral("11"), "10", false},
        {"011, game 0", QStringLiteral("011"), "0", false},
        {"011, game 3", QStringLiteral("011"), "3", false},
        {"011, game 10", QStringLiteral("011"), "10", false},
        {"20 digits, game 0", twentyDigits, "0", false},
        {"20 digits, game 3", twentyDigits, "3", false},
        {"20 digits, game 10", twentyDigits, "10", false},
        {"100 KB of digits, game 0", manyDigits, "0", false},
        {"100 KB of digits, game 3", manyDigits, "3", false},
        {"100 KB of digits, game 10", manyDigits, "10", false},
        {"100 KB of zeros then 4, game 3", longZeros, "3", false},
        {"100 KB of zeros then 4, game 10", longZeros, "10", true},
        {"00, game 0", QStringLiteral("00"), "0", false},
        {"00, game 3", QStringLiteral("00"), "3", true},
    };
    for (const auto &row : numbers)
        QTest::addRow("stored %s", row.name)
            << "30" << row.stored << row.game << "8" << (row.replaces ? "8" : "30")
            << (row.replaces ? QString::fromLatin1(row.game) : row.stored);

    // Texts that are not decimal integers count as no record, so that even a game with no right
    // answer replaces them and the player is out of the bad state after one game.
    const QStringList bad = {
        QStringLiteral("abc"), QStringLiteral("-3"), QStringLiteral("+5"), QStringLiteral(" 7"),
        QStringLiteral("7 "), QStringLiteral("7.5"), QStringLiteral("<b>9</b>"),
        QStringLiteral("７"), QStringLiteral("٧"), QStringLiteral("sept é"),
    };
    for (const QString &text : bad)
        QTest::addRow("bad score \"%s\"", qPrintable(text)) << "30" << text << "0" << "8" << "8" << "0";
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
// after round, with every processor busy: whichever comes second must see the other's record,
// so the file always ends at 9.
void TestRecordKeeper::racingCopiesNeverLowerTheRecord()
{
    const BusyCores busy;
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

// This copy has read the record (5) when another copy writes 9 over it; the file keeps its size,
// and its time within one tick of the file system's clock. A game of 8 here must not lower it.
void TestRecordKeeper::sameSizeAndTimeIsNoStaleRecord()
{
    ConfigFolder folder;
    SettingsStore store(folder.path());
    seed(store, QStringLiteral("50"), QStringLiteral("5"));
    m_messages.texts.clear();
    RecordKeeper keeper(store, m_messages, &m_window);
    keeper.LoadBestRecord();
    QCOMPARE(keeper.record().BestScore, QStringLiteral("5"));

    overwriteKeepingTheTime(folder, "[mirthwick]\nscore=9\ntime=50\n");
    keeper.UpdateBestRecord(QStringLiteral("8"), QStringLiteral("50"));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("9"));
    QCOMPARE(keeper.record().BestScore, QStringLiteral("9"));
    QCOMPARE(m_messages.texts, QStringList());
}

// A copy of the game that stays open plays game after game, while another copy raises the record
// between them, each time without changing the file's size or time.
void TestRecordKeeper::longLivedCopyNeverLowersTheRecord()
{
    ConfigFolder folder;
    SettingsStore store(folder.path());
    QProcess copy;
    copy.start(QStringLiteral(RECORD_UPDATER), {folder.path()});
    QVERIFY(copy.waitForStarted());
    const auto play = [&copy](const QByteArray &score) {
        copy.write(score + '\n');
        copy.waitForBytesWritten();
        while (!copy.canReadLine())
            if (!copy.waitForReadyRead(10000))
                return QByteArray("no answer");
        return copy.readLine().trimmed();
    };
    for (int record = 2; record <= 9; ++record) {
        seed(store, QStringLiteral("5"), QString::number(record - 2));
        // The copy reads the record, and a game of 0 leaves it as it is.
        QCOMPARE(play("0"), QByteArray("done"));
        QCOMPARE(folder.onDisk(Score), QString::number(record - 2));
        overwriteKeepingTheTime(folder,
                                "[mirthwick]\nscore=" + QByteArray::number(record) + "\ntime=5\n");
        QCOMPARE(play(QByteArray::number(record - 1)), QByteArray("done"));
        QCOMPARE(folder.onDisk(Score), QString::number(record));
    }
    copy.closeWriteChannel();
    QVERIFY(copy.waitForFinished());
}

// A copy of the game is held up right after it has read the file's bytes at its start, and
// another copy saves 10 in that moment. QSettings looks at the file's size and time only after
// reading it, so it would keep the old content under the new file's size and time. The first copy
// then plays a game of 0, which must not replace the 10.
void TestRecordKeeper::replacedWhileBeingReadIsNoStaleRecord()
{
    ConfigFolder folder;
    SettingsStore store(folder.path());
    // Another program's key only: no record yet.
    QVERIFY(store.write(App, QStringLiteral("other"), QStringLiteral("note"), QStringLiteral("x")));
    TracedCopy copy(folder.path(),
                    {QStringLiteral("-P"), folder.file(), QStringLiteral("-e"),
                     QStringLiteral("trace=read"), QStringLiteral("-e"),
                     QStringLiteral("inject=read:signal=SIGSTOP:when=1")});
    QVERIFY2(copy.process().waitForStarted(), "strace is needed to hold the copy up");
    copy.process().write("0\n");
    copy.process().waitForBytesWritten();
    QVERIFY(copy.waitForStop());
    seed(store, QStringLiteral("1"), QStringLiteral("10"));
    ::kill(pid_t(copy.copyPid()), SIGCONT);
    QCOMPARE(copy.answer(), QByteArray("done"));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("10"));
    QCOMPARE(folder.onDisk(Time), QStringLiteral("1"));
    // The copy has gone on with a game of 0 on the record it read later: 10 stays.
    QCOMPARE(copy.play("0"), QByteArray("done"));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("10"));
}

// Some network and FUSE file systems have no flock: the record is saved all the same.
void TestRecordKeeper::unsupportedFolderLockStillSaves_data()
{
    QTest::addColumn<QString>("error");
    QTest::newRow("no locks available") << "ENOLCK";
    QTest::newRow("not supported") << "EOPNOTSUPP";
}

void TestRecordKeeper::unsupportedFolderLockStillSaves()
{
    QFETCH(QString, error);
    ConfigFolder folder;
    SettingsStore store(folder.path());
    seed(store, QStringLiteral("30"), QStringLiteral("5"));
    TracedCopy copy(folder.path(),
                    {QStringLiteral("-e"), QStringLiteral("trace=flock"), QStringLiteral("-e"),
                     QStringLiteral("inject=flock:error=") + error});
    QVERIFY2(copy.process().waitForStarted(), "strace is needed to make flock fail");
    QCOMPARE(copy.play("7"), QByteArray("done"));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("7"));
    QCOMPARE(copy.play("9"), QByteArray("done"));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("9"));
    QCOMPARE(folder.onDisk(Time), QStringLiteral("9"));
    QCOMPARE(copy.play("4"), QByteArray("done"));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("9"));
}

// A settings folder its owner may write in but not list (mode 0300).
void TestRecordKeeper::unlistableFolderStillSaves()
{
    ConfigFolder folder;
    SettingsStore store(folder.path());
    seed(store, QStringLiteral("30"), QStringLiteral("5"));
    m_messages.texts.clear();
    const QByteArray dir = QFile::encodeName(folder.path());
    const QByteArray file = QFile::encodeName(folder.file());
    // Root may list any folder: the folder and its file go to nobody, who then plays.
    QCOMPARE(::chown(dir.constData(), 65534, 65534), 0);
    QCOMPARE(::chown(file.constData(), 65534, 65534), 0);
    QCOMPARE(::chmod(dir.constData(), 0300), 0);
    ::setfsgid(65534);
    ::setfsuid(65534);
    const auto beSelf = qScopeGuard([&dir] {
        ::setfsuid(0);
        ::setfsgid(0);
        ::chmod(dir.constData(), 0755);
    });
    RecordKeeper keeper(store, m_messages, &m_window);
    keeper.LoadBestRecord();
    QCOMPARE(keeper.record().BestScore, QStringLiteral("5"));
    keeper.UpdateBestRecord(QStringLiteral("7"), QStringLiteral("41"));
    QCOMPARE(m_messages.texts, QStringList());
    QCOMPARE(keeper.record().BestScore, QStringLiteral("7"));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("7"));
    QCOMPARE(folder.onDisk(Time), QStringLiteral("41"));
}

// Another process holds the folder's lock and does not let go: the game gives up, tells the player
// and leaves the file as it was. It says how long it waited (a fraction of a second; it was two).
void TestRecordKeeper::heldLockIsToldAtOnce()
{
    ConfigFolder folder;
    SettingsStore store(folder.path());
    seed(store, QStringLiteral("30"), QStringLiteral("5"));
    m_messages.texts.clear();
    QProcess holder;
    holder.start(QStringLiteral("flock"),
                 {folder.path(), QStringLiteral("-c"), QStringLiteral("echo held; sleep 60")});
    QVERIFY(holder.waitForReadyRead(10000));
    const QByteArray before = folder.bytes();
    RecordKeeper keeper(store, m_messages, &m_window);
    keeper.LoadBestRecord();
    QElapsedTimer wait;
    wait.start();
    keeper.UpdateBestRecord(QStringLiteral("9"), QStringLiteral("12"));
    qInfo("gave up after %lld ms", wait.elapsed());
    QCOMPARE(m_messages.texts, QStringList{RecordKeeper::notSavedText()});
    QCOMPARE(folder.bytes(), before);
    QCOMPARE(keeper.record().BestScore, QStringLiteral("5"));
    holder.kill();
    holder.waitForFinished();
}

void TestRecordKeeper::failedSaveIsToldOnce_data()
{
    addBreakageRows({Breakage::ReadOnlyFolder, Breakage::FolderInFilesPlace,
                     Breakage::FileInFoldersPlace, Breakage::DiskFull});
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
    addBreakageRows({Breakage::FolderInFilesPlace, Breakage::UnreadableFile});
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
