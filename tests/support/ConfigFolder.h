// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLatin1String>
#include <QMetaType>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The names the record is stored under, as players' files hold them: spelled out here rather than
// taken from the game, so that a test sees it when the game stores under other names.
namespace StoredNames {
constexpr QLatin1String App("Ostvar");
constexpr QLatin1String Section("mirthwick");
constexpr QLatin1String Time("time");
constexpr QLatin1String Score("score");
} // namespace StoredNames

// A settings folder of its own in a temporary place, read back byte for byte.
class ConfigFolder
{
public:
    ConfigFolder() : m_dir(m_root.filePath(QStringLiteral("config")))
    {
        QDir().mkpath(m_dir);
        // Lets the unprivileged identity of ReadOnlyFolder reach the folder.
        ::chmod(QFile::encodeName(m_root.path()).constData(), 0755);
    }

    QString path() const { return m_dir; }
    QString file() const { return m_dir + QStringLiteral("/Ostvar.ini"); }

    QByteArray bytes() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList listing() const
    {
        return QDir(m_dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The value of a key of [mirthwick] as the file on disk holds it, read without QSettings and
    // its cache; null when the key is not there. Good for plain values only.
    QString onDisk(const QString &key) const
    {
        bool inSection = false;
        for (const QByteArray &line : bytes().split('\n')) {
            if (line.startsWith('['))
                inSection = line == "[mirthwick]";
            else if (inSection && line.startsWith(key.toUtf8() + '='))
                return QString::fromUtf8(line.mid(key.size() + 1));
        }
        return QString();
    }

    void writeRaw(const QByteArray &content) const
    {
        QFile f(file());
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
    }

private:
    QTemporaryDir m_root;
    QString m_dir;
};

// Ways to make the store fail that also stop root, which permission bits alone do not: the tests
// run as root. Each is undone when the breaker goes.
enum class Breakage {
    // The folder's write bit cleared, and the file system identity of this thread set to nobody
    // while it is in force, so that root's override of permissions is dropped too.
    ReadOnlyFolder,
    FolderInFilesPlace,
    FileInFoldersPlace,
    // A file size limit (RLIMIT_FSIZE) at the size of the file as it stands: the file can be
    // copied, but nothing larger can be written.
    DiskFull,
    // A folder where the lock file goes.
    LockInTheWay,
    // Mode 0000, read as nobody.
    UnreadableFile,
};
Q_DECLARE_METATYPE(Breakage)

// The columns `breakage` and `oldRecordThere` of a table, and a row for each of `kinds`: whether
// the old record is still in its place once the breakage is set up.
inline void addBreakageRows(std::initializer_list<Breakage> kinds)
{
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<bool>("oldRecordThere");
    for (Breakage kind : kinds) {
        switch (kind) {
        case Breakage::ReadOnlyFolder:
            QTest::newRow("read-only folder") << kind << true;
            break;
        case Breakage::FolderInFilesPlace:
            QTest::newRow("folder in the file's place") << kind << false;
            break;
        case Breakage::FileInFoldersPlace:
            QTest::newRow("file in the folder's place") << kind << false;
            break;
        case Breakage::DiskFull:
            QTest::newRow("disk full") << kind << true;
            break;
        case Breakage::LockInTheWay:
            QTest::newRow("lock in the way") << kind << true;
            break;
        case Breakage::UnreadableFile:
            QTest::newRow("unreadable file") << kind << true;
            break;
        }
    }
}

class StoreBreaker
{
public:
    StoreBreaker(const ConfigFolder &folder, Breakage kind) : m_folder(folder), m_kind(kind)
    {
        const QByteArray dir = QFile::encodeName(folder.path());
        const QByteArray file = QFile::encodeName(folder.file());
        switch (kind) {
        case Breakage::ReadOnlyFolder:
            ::chmod(file.constData(), 0644);
            ::chmod(dir.constData(), 0555);
            becomeNobody();
            break;
        case Breakage::FolderInFilesPlace:
            QFile::remove(folder.file());
            QDir().mkdir(folder.file());
            break;
        case Breakage::FileInFoldersPlace:
            QDir(folder.path()).removeRecursively();
            QFile(folder.path()).open(QIODevice::WriteOnly);
            break;
        case Breakage::DiskFull:
            ::getrlimit(RLIMIT_FSIZE, &m_limit);
            m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            {
                rlimit full = m_limit;
                full.rlim_cur = rlim_t(QFileInfo(folder.file()).size());
                ::setrlimit(RLIMIT_FSIZE, &full);
            }
            break;
        case Breakage::LockInTheWay:
            QDir().mkdir(folder.file() + QStringLiteral(".lock"));
            break;
        case Breakage::UnreadableFile:
            ::chmod(file.constData(), 0000);
            becomeNobody();
            break;
        }
    }

    ~StoreBreaker() { mend(); }

    void mend()
    {
        if (m_mended)
            return;
        m_mended = true;
        const QByteArray dir = QFile::encodeName(m_folder.path());
        switch (m_kind) {
        case Breakage::ReadOnlyFolder:
            becomeSelf();
            ::chmod(dir.constData(), 0755);
            break;
        case Breakage::FolderInFilesPlace:
            QDir().rmdir(m_folder.file());
            break;
        case Breakage::FileInFoldersPlace:
            QFile::remove(m_folder.path());
            QDir().mkpath(m_folder.path());
            break;
        case Breakage::DiskFull:
            ::setrlimit(RLIMIT_FSIZE, &m_limit);
            std::signal(SIGXFSZ, m_oldHandler);
            break;
        case Breakage::LockInTheWay:
            QDir().rmdir(m_folder.file() + QStringLiteral(".lock"));
            break;
        case Breakage::UnreadableFile:
            becomeSelf();
            ::chmod(QFile::encodeName(m_folder.file()).constData(), 0644);
            break;
        }
    }

private:
    void becomeNobody()
    {
        if (::geteuid() != 0)
            return;
        ::setfsgid(65534);
        ::setfsuid(65534);
    }

    void becomeSelf()
    {
        if (::geteuid() != 0)
            return;
        ::setfsuid(0);
        ::setfsgid(0);
    }

    const ConfigFolder &m_folder;
    Breakage m_kind;
    bool m_mended = false;
    rlimit m_limit{};
    void (*m_oldHandler)(int) = SIG_DFL;
};
