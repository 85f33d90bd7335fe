// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigFolder.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

using namespace StoredNames;

SettingsStore::Entries record(const QString &time, const QString &score)
{
    return {{Time, time}, {Score, score}};
}

QByteArray recordFile(const QString &time, const QString &score)
{
    return "[mirthwick]\nscore=" + score.toUtf8() + "\ntime=" + time.toUtf8() + "\n";
}

} // namespace

// The settings file under writes that fail, processes killed mid-write and a second store on the
// same file.
class TestSettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void settingsMissingKeyIsEmpty();
    void readLeavesNothingBehind_data();
    void readLeavesNothingBehind();
    void settingsWriteIsOnDiskAtOnce();
    void killedWriterLeavesAWholePair();
    void onDiskBeforeTheProcessEnds();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
    void otherSectionsAndKeysStay();
    void foreignValuesDoNotStopTheWrite_data();
    void foreignValuesDoNotStopTheWrite();
    void symbolicLinkStaysALink();
    void secondStoreSeesEveryWrite();
    void configFolderFromTheEnvironment_data();
    void configFolderFromTheEnvironment();
};

// Another process writes pairs (n, n) as fast as it can and is killed with SIGKILL at a random
// moment; the file must hold one whole pair every time.
void TestSettingsStore::killedWriterLeavesAWholePair()
{
    ConfigFolder folder;
    constexpr int Kills = 40;
    for (int i = 1; i <= Kills; ++i) {
        const qint64 first = qint64(i) * 1000000;
        QProcess writer;
        writer.start(QStringLiteral(RECORD_WRITER),
                     {folder.path(), QStringLiteral("loop"), QString::number(first)});
        QVERIFY(writer.waitForStarted());
        if (!writer.waitForReadyRead(10000)) {
            writer.waitForFinished();
            QFAIL(qPrintable(QStringLiteral("kill %1: the writer never finished a write (exit %2) %3")
                                 .arg(i)
                                 .arg(writer.exitCode())
                                 .arg(QString::fromLocal8Bit(writer.readAllStandardError()))));
        }
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        writer.kill();
        QVERIFY(writer.waitForFinished());

        const QString score = folder.onDisk(Score);
        bool number = false;
        const qint64 n = score.toLongLong(&number);
        QVERIFY2(number, folder.bytes().constData());
        QVERIFY(n >= first);
        QCOMPARE(folder.bytes(), recordFile(score, score));
    }
    // Locks left by killed writers do not stop the next one; what they cost it is measured by
    // bench/store.
    SettingsStore store(folder.path());
    QVERIFY(store.write(App, Section, record(QStringLiteral("5"), QStringLiteral("5"))));
    QCOMPARE(folder.bytes(), recordFile(QStringLiteral("5"), QStringLiteral("5")));
    // Whatever the kills left behind has been cleared by that write.
    QCOMPARE(folder.listing(), QStringList{QStringLiteral("Ostvar.ini")});
}

void TestSettingsStore::onDiskBeforeTheProcessEnds()
{
    ConfigFolder folder;
    QProcess writer;
    writer.start(QStringLiteral(RECORD_WRITER), {folder.path(), QStringLiteral("once")});
    QVERIFY(writer.waitForFinished());
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    QCOMPARE(folder.bytes(), recordFile(QStringLiteral("42"), QStringLiteral("7")));
}

void TestSettingsStore::failedWriteChangesNothing_data()
{
    addBreakageRows({Breakage::ReadOnlyFolder, Breakage::FolderInFilesPlace,
                     Breakage::FileInFoldersPlace, Breakage::DiskFull, Breakage::LockInTheWay});
}

void TestSettingsStore::failedWriteChangesNothing()
{
    QFETCH(Breakage, breakage);
    QFETCH(bool, oldRecordThere);
    ConfigFolder folder;
    SettingsStore store(folder.path());
    // Another section makes the file larger than a lock file, so that a full disk lets the lock
    // and the copy through and stops only the new content.
    QVERIFY(store.write(App, QStringLiteral("other"), QStringLiteral("note"), QString(300, u'n')));
    QVERIFY(store.write(App, Section, record(QStringLiteral("30"), QStringLiteral("5"))));
    const QString oldScore = oldRecordThere ? QStringLiteral("5") : QString();

    StoreBreaker breaker(folder, breakage);
    const QByteArray before = folder.bytes();
    const QStringList listing = folder.listing();
    QVERIFY(!store.write(App, Section, record(QStringLiteral("1234"), QStringLiteral("10"))));
    QCOMPARE(folder.bytes(), before);
    QCOMPARE(folder.listing(), listing);
    // The value that was not written is not read either...
    QCOMPARE(store.read(App, Section, Score), oldScore);
    QCOMPARE(SettingsStore(folder.path()).read(App, Section, Time),
             oldRecordThere ? QStringLiteral("30") : QString());
    breaker.mend();
    // ...nor written by a later read once the store works again.
    const QByteArray mended = folder.bytes();
    QCOMPARE(store.read(App, Section, Score), oldScore);
    QCOMPARE(folder.bytes(), mended);
    QVERIFY(store.write(App, Section, record(QStringLiteral("1234"), QStringLiteral("10"))));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("10"));
}

void TestSettingsStore::otherSectionsAndKeysStay()
{
    ConfigFolder folder;
    folder.writeRaw("[window]\nlanguage=fr\n\n[mirthwick]\nscore=3\nplayer=Ana\ntime=99\n");
    SettingsStore store(folder.path());
    QVERIFY(store.write(App, Section, record(QStringLiteral("12"), QStringLiteral("4"))));
    QCOMPARE(store.read(App, QStringLiteral("window"), QStringLiteral("language")),
             QStringLiteral("fr"));
    QCOMPARE(store.read(App, Section, QStringLiteral("player")), QStringLiteral("Ana"));
    QCOMPARE(folder.onDisk(Time), QStringLiteral("12"));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("4"));
}

// Values that another program stored, which QSettings reads but does not give back as it read
// them once written again: a NaN, a number, a list that comes back as another list type, key
// names that are no UTF-8. The record is saved, every time, and the values stay.
void TestSettingsStore::foreignValuesDoNotStopTheWrite_data()
{
    QTest::addColumn<QByteArray>("content");
    // "other/x" as the test reads it back once the record is written, if the row has one.
    QTest::addColumn<QString>("other");
    const QByteArray record = "\n[mirthwick]\nscore=3\ntime=9\n";
    QTest::newRow("a NaN")
        << "[other]\nx=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n" + record
        << "nan";
    QTest::newRow("a number")
        << "[other]\nx=@Variant(\\0\\0\\0\\x6?\\xf8\\0\\0\\0\\0\\0\\0)\n" + record
        << "1.5";
    // Bytes of a file gone bad, the same for every run.
    for (quint32 seed = 0; seed < 100; ++seed) {
        QRandomGenerator random(seed);
        QByteArray bytes(300, '\0');
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        QTest::addRow("random bytes, seed %u", seed) << bytes << QString();
    }
}

void TestSettingsStore::foreignValuesDoNotStopTheWrite()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, other);
    ConfigFolder folder;
    folder.writeRaw(content);
    SettingsStore store(folder.path());
    QVERIFY(store.write(App, Section, record(QStringLiteral("12"), QStringLiteral("4"))));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("4"));
    QVERIFY(store.write(App, Section, record(QStringLiteral("20"), QStringLiteral("6"))));
    QCOMPARE(folder.onDisk(Time), QStringLiteral("20"));
    QCOMPARE(folder.onDisk(Score), QStringLiteral("6"));
    if (!other.isNull())
        QCOMPARE(SettingsStore(folder.path()).read(App, QStringLiteral("other"),
                                                   QStringLiteral("x")),
                 other);
}

void TestSettingsStore::symbolicLinkStaysALink()
{
    ConfigFolder folder;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("Ostvar.ini"));
    QVERIFY(QFile(target).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(target, folder.file()));
    SettingsStore store(folder.path());
    QVERIFY(store.write(App, Section, record(QStringLiteral("12"), QStringLiteral("4"))));
    QVERIFY(QFileInfo(folder.file()).isSymLink());
    QCOMPARE(folder.bytes(), recordFile(QStringLiteral("12"), QStringLiteral("4")));
}

// Two stores on one file, as two copies of the game have, writing in quick succession: each must
// read what the other has just written, though QSettings caches the file for the whole process.
void TestSettingsStore::secondStoreSeesEveryWrite()
{
    ConfigFolder folder;
    SettingsStore first(folder.path());
    SettingsStore second(folder.path());
    for (int n = 10; n < 100; ++n) {
        SettingsStore &writer = n % 2 ? first : second;
        SettingsStore &reader = n % 2 ? second : first;
        QVERIFY(reader.read(App, Section, Score) != QString::number(n));
        QVERIFY(writer.write(App, Section, record(QString::number(n), QString::number(n))));
        QCOMPARE(reader.read(App, Section, Score), QString::number(n));
        QCOMPARE(reader.read(App, Section, Time), QString::number(n));
    }
}

void TestSettingsStore::configFolderFromTheEnvironment_data()
{
    QTest::addColumn<QString>("configHome");
    // Where the file goes, under the temporary root: "home" stands for $HOME, "cwd" for the
    // folder the game was started from.
    QTest::addColumn<QString>("wantFolder");
    QTest::newRow("unset") << QString() << "home/.config";
    QTest::newRow("relative") << "settings" << "home/.config";
    QTest::newRow("relative, dot first") << "./settings" << "home/.config";
    QTest::newRow("relative, going up") << "../cwd/settings" << "home/.config";
    QTest::newRow("absolute") << "ROOT/elsewhere" << "elsewhere";
}

void TestSettingsStore::configFolderFromTheEnvironment()
{
    QFETCH(QString, configHome);
    QFETCH(QString, wantFolder);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("home")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("cwd")));
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    const QString oldCwd = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
    if (configHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME",
                QFile::encodeName(configHome.replace(QStringLiteral("ROOT"), root.path())));
    QDir::setCurrent(root.filePath(QStringLiteral("cwd")));

    SettingsStore store;
    const bool written =
        store.write(App, Section, record(QStringLiteral("12"), QStringLiteral("4")));
    const QString path = QFileInfo(store.filePath(App)).absoluteFilePath();

    QDir::setCurrent(oldCwd);
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfigHome);
    QVERIFY(written);
    QCOMPARE(path, root.filePath(wantFolder + QStringLiteral("/Ostvar.ini")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), recordFile(QStringLiteral("12"), QStringLiteral("4")));
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("cwd/settings"))));
}

void TestSettingsStore::settingsMissingKeyIsEmpty()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    QCOMPARE(store.read("Ostvar", "mirthwick", "score"), QString());
    QVERIFY(store.write("Ostvar", "mirthwick", "time", "42"));
    QCOMPARE(store.read("Ostvar", "mirthwick", "score"), QString());
    QCOMPARE(store.read("Ostvar", "other", "time"), QString());
}

void TestSettingsStore::readLeavesNothingBehind_data()
{
    // What the settings file holds; a null array for no file at all.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("time");
    QTest::newRow("no file") << QByteArray() << QString();
    QTest::newRow("empty file") << QByteArray("") << QString();
    QTest::newRow("a record") << recordFile(QStringLiteral("42"), QStringLiteral("7"))
                              << QStringLiteral("42");
}

// A read parses a copy of the file's bytes: the copy goes as soon as it is read, and neither the
// temporary folder nor the configuration folder keeps anything of it, however often it is read.
void TestSettingsStore::readLeavesNothingBehind()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, time);
    QTemporaryDir config;
    QTemporaryDir temporary;
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const auto restore = qScopeGuard([&oldTemporary] {
        if (oldTemporary.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemporary);
    });
    if (!content.isNull()) {
        QFile file(QDir(config.path()).filePath(QStringLiteral("Ostvar.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    const SettingsStore store(config.path());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(store.read("Ostvar", "mirthwick", "time"), time);
    const auto entries = [](const QTemporaryDir &dir) {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                          | QDir::NoDotAndDotDot);
    };
    QCOMPARE(entries(temporary), QStringList());
    QCOMPARE(entries(config),
             content.isNull() ? QStringList() : QStringList{QStringLiteral("Ostvar.ini")});
}

void TestSettingsStore::settingsWriteIsOnDiskAtOnce()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    QVERIFY(store.write("Ostvar", "mirthwick", "time", "42"));
    QVERIFY(store.write("Ostvar", "mirthwick", "score", "7"));
    QFile file(dir.filePath("Ostvar.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY2(content.contains("[mirthwick]"), content.constData());
    QVERIFY2(content.contains("time=42"), content.constData());
    QVERIFY2(content.contains("score=7"), content.constData());
    // A second store on the same folder, as another copy of the game would have, sees it.
    QCOMPARE(SettingsStore(dir.path()).read("Ostvar", "mirthwick", "score"), QStringLiteral("7"));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
