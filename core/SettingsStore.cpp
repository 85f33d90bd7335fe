// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Why writes do not simply call QSettings::setValue() and sync() on the file itself: QSettings
// keeps every file it has opened in a cache shared by the whole process, and when a sync fails
// (full disk, read-only folder) the unwritten values stay pending in that cache. Every later
// read in the process then returns them, and the next sync that succeeds, even one made only to
// read, writes them to disk. So QSettings writes only a staged file of our own, filled with what
// the file holds plus the change, and that file replaces the file with one rename once it is
// complete and on disk.
//
// Why reads do not open QSettings on the file either: that cache trusts its parsed copy of a file
// while the file's size and modification time are what they were, and another copy of the game
// can replace the file with one of the same size within one tick of the file system's clock.
// Worse, QSettings reads a file first and looks at its size and time after, so a replacement in
// between leaves the old content cached under the new file's size and time, trusted until the file
// changes again. So the store reads the file's bytes itself and has QSettings parse a copy of
// them under a name this process has never used, which no cached copy can stand in for.

namespace {

// Another copy of the game holds the lock for a few milliseconds. A longer wait means something
// is in the way, and the player is better told that the record was not saved than left with a
// window that stops answering: the save runs on the window's own thread.
constexpr int LockWaitMs = 400;
// A writer killed just as it took the lock leaves a lock file with no process named in it, which
// QLockFile then trusts until it is this old. A holder keeps a file lock (flock) on the lock file,
// and QLockFile removes no lock file held that way; but a holder held up for this long between
// creating the file and locking it loses it to the next writer, which is why copies of the game
// first lock the folder (lockFolder()). It is well under the wait, so that such a leftover costs
// the next save a moment and not the save.
constexpr int LockStaleMs = 100;

// A kernel lock (flock) on the folder the file is named in, which the kernel lets go when its
// holder ends, however it ends: between copies of the game, nothing can take it from a live
// holder, and nothing is left behind by a dead one.
struct FolderLock
{
    // Someone else held it for the whole wait.
    bool busy = false;
    // The descriptor holding it; -1 where the folder gives no such lock.
    int fd = -1;
};

FolderLock lockFolder(const QString &folder, const QDeadlineTimer &deadline)
{
    // A folder that this user may write in but not list (mode 0300) cannot be opened to lock.
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK && deadline.hasExpired()) {
            ::close(fd);
            return {true, -1};
        }
        // Some network and FUSE file systems have no such locks (ENOLCK, EOPNOTSUPP); the game
        // saved its records there before it locked the folder, with the lock file alone.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            return {};
        }
        ::usleep(1000);
    }
    return {false, fd};
}

// The file the name stands for: a dotfile kept elsewhere behind a symbolic link stays a link,
// and its target is what gets replaced.
QString resolvedTarget(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// Staged files are named after the file with this between, so that leftovers are known as ours.
constexpr QLatin1String StagedInfix(".mirthwick-");

// A writer killed halfway leaves its staged file behind. Only the holder of the lock stages, so
// whatever staged file the holder finds is such a leftover.
void removeLeftovers(const QString &target)
{
    const QFileInfo info(target);
    const QStringList pattern{info.fileName() + StagedInfix + u'*'};
    const QFileInfoList strays =
        info.absoluteDir().entryInfoList(pattern, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &stray : strays)
        QFile::remove(stray.absoluteFilePath());
}

// An empty file next to the target, named, closed, with the target's permissions.
bool createStaged(const QString &target, QTemporaryFile &staged)
{
    if (!staged.open())
        return false;
    const QFileInfo current(target);
    // What QSettings gives a file it creates; a temporary file starts out private.
    staged.setPermissions(current.exists() ? current.permissions()
                                           : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Asking for the name gives the file one on disk: QTemporaryFile may keep it unnamed.
    const bool named = !staged.fileName().isEmpty();
    staged.close();
    return named;
}

using Contents = QMap<QString, QVariant>;

// What the file holds now, byte for byte; an empty file where there is none. Nothing when it is
// there but cannot be read: writing would lose whatever it holds.
std::optional<QByteArray> fileBytes(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return bytes;
        return std::nullopt;
    }
    if (!QFileInfo::exists(path))
        return QByteArray();
    return std::nullopt;
}

// All of the bytes, however many calls it takes.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

// Every key the bytes hold, with its value, as QSettings parses them from a copy written under
// `nameStart` and a name no file of this process has had before, so that no cached copy can
// answer for it. False when the copy cannot be made or read.
//
// The copy is made by mkstemp, not QTemporaryFile: QTemporaryFile draws its names from Qt's global
// random generator, whose first use fills its whole state from the processor's random source. That
// takes longer than the rest of the read, and the record is read before the window first appears.
bool parseCopy(const QByteArray &bytes, const QString &nameStart, Contents &contents)
{
    static std::atomic<quint64> copies{0};
    QByteArray name =
        QFile::encodeName(nameStart + QString::number(++copies)) + QByteArrayLiteral("-XXXXXX");
    // Private to this user, and made anew: an existing file or link of that name is never used.
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    // Declared before the parser, so the copy goes only once the parser is done with it.
    const auto removeCopy = qScopeGuard([&name] { ::unlink(name.constData()); });
    const bool written = writeAll(fd, bytes);
    if (::close(fd) != 0 || !written)
        return false;
    const QSettings parsed(QFile::decodeName(name), QSettings::IniFormat);
    if (parsed.status() == QSettings::AccessError)
        return false;
    const QStringList keys = parsed.allKeys();
    for (const QString &key : keys)
        if (!key.isEmpty())
            contents.insert(key, parsed.value(key));
    return true;
}

// The staged file starts empty, so the status tells only of this write. What QSettings could not
// parse in the old file is lost, as it is on any write that QSettings makes.
bool writeContents(const QString &staged, const Contents &contents)
{
    QSettings settings(staged, QSettings::IniFormat);
    for (auto it = contents.cbegin(); it != contents.cend(); ++it)
        settings.setValue(it.key(), it.value());
    // Writes through a temporary file of its own, flushed to disk before it takes the name.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// QSettings trusts its cached copy of a file while the size and the modification time, to the
// millisecond, are unchanged. The staged file is made newer than what this process has just
// written, so that the check below parses it from disk, and than the file it replaces, so that
// any other program's cache of that file sees the change.
bool touchNewerThan(const QString &staged, const QString &target)
{
    QDateTime when = QFileInfo(staged).lastModified().addMSecs(1);
    const QFileInfo current(target);
    if (current.exists() && current.lastModified() >= when)
        when = current.lastModified().addMSecs(1);
    QFile file(staged);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(when, QFileDevice::FileModificationTime);
}

// A value carried over from the old file, as the staged file gives it back. QSettings writes a
// number or a list as plain text and reads it back as a text or as a list of another type, and a
// NaN equals nothing, not even itself: where the values cannot be compared, their texts are, byte
// for byte.
bool carriedOver(const QVariant &read, const QVariant &back)
{
    if (read == back)
        return true;
    if (read.isValid() != back.isValid())
        return false;
    const auto asText = [](const QVariant &value) -> std::optional<QByteArray> {
        const int type = value.metaType().id();
        if (type == QMetaType::QStringList || type == QMetaType::QVariantList)
            return value.toStringList().join(u'\n').toUtf8();
        if (!value.canConvert<QString>())
            return std::nullopt;
        return value.toString().toUtf8();
    };
    const std::optional<QByteArray> readText = asText(read);
    return readText && readText == asText(back);
}

// Qt 6.4 can report a write as done when the disk filled up under it: QSaveFile flushes its
// buffer only as it commits, and a failed flush does not stop the commit, which leaves the file
// cut short under its new name. So the staged file is parsed again from disk: this write's own
// values must read back as written, and everything else the file held must still be there as it
// was read. What other programs stored is checked only as far as QSettings can give it back,
// so that one odd value elsewhere in the file does not stop every later save.
bool holdsWhatWasMeant(const QString &staged, const Contents &meant, const QStringList &ownKeys)
{
    const QSettings written(staged, QSettings::IniFormat);
    if (written.status() != QSettings::NoError)
        return false;
    for (const QString &key : ownKeys) {
        const QVariant back = written.value(key);
        if (back.metaType().id() != QMetaType::QString || back != meant.value(key))
            return false;
    }
    // A key whose name QSettings does not write back as it read it (bytes that are no UTF-8)
    // comes back under another name; a file cut short comes back with fewer keys.
    QStringList keys = written.allKeys();
    keys.removeAll(QString());
    if (keys.size() != meant.size())
        return false;
    for (auto it = meant.cbegin(); it != meant.cend(); ++it)
        if (!ownKeys.contains(it.key()) && written.contains(it.key())
            && !carriedOver(*it, written.value(it.key())))
            return false;
    return true;
}

// The file's content is on disk before the rename; this makes the rename itself survive a power
// cut. A process that is merely killed needs none of it: the kernel already has everything.
void syncFolder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

namespace {

// Qt takes XDG_CONFIG_HOME as it stands, so a relative one would put the record in whatever folder
// the game was started from. The XDG base directory rules call such a value invalid, to be
// ignored like an unset one.
QString userConfigFolder()
{
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(userConfigFolder()) { }

SettingsStore::SettingsStore(const QString &configDir) : m_configDir(configDir) { }

QString SettingsStore::filePath(const QString &application) const
{
    return QDir(m_configDir).filePath(application + QStringLiteral(".ini"));
}

QString SettingsStore::read(const QString &application, const QString &section,
                            const QString &key) const
{
    const QString path = filePath(application);
    const std::optional<QByteArray> bytes = fileBytes(path);
    // No file, or an empty one: no key to parse out of it.
    if (!bytes || bytes->isEmpty())
        return QString();
    Contents contents;
    const QString nameStart =
        QDir(QDir::tempPath()).filePath(QFileInfo(path).fileName() + QStringLiteral("-read-"));
    if (parseCopy(*bytes, nameStart, contents))
        return contents.value(section + u'/' + key).toString();
    // No room for the copy: QSettings reads the file itself, the one way left. Nothing under the
    // lock trusts what it leaves cached.
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(section);
    return settings.value(key).toString();
}

bool SettingsStore::write(const QString &application, const QString &section, const QString &key,
                          const QString &value)
{
    return write(application, section, Entries{{key, value}});
}

bool SettingsStore::write(const QString &application, const QString &section,
                          const Entries &entries)
{
    return writeIf(application, section, entries, nullptr) == Outcome::Written;
}

SettingsStore::Outcome
SettingsStore::writeIf(const QString &application, const QString &section, const Entries &entries,
                       const std::function<bool(const StoredValue &stored)> &condition)
{
    if (!QDir().mkpath(m_configDir))
        return Outcome::Failed;
    const QString path = filePath(application);
    const QDeadlineTimer deadline(LockWaitMs);
    const FolderLock folderLock = lockFolder(m_configDir, deadline);
    if (folderLock.busy)
        return Outcome::Failed;
    const auto unlockFolder = qScopeGuard([&folderLock] {
        if (folderLock.fd >= 0)
            ::close(folderLock.fd);
    });
    // The lock QSettings itself takes to write this file: two copies of the game, each changing
    // it from a copy of its own, take turns instead of losing each other's change; and where the
    // folder gives no lock, it is the only one.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(LockStaleMs);
    if (!lock.tryLock(int(deadline.remainingTime())))
        return Outcome::Failed;

    const QString target = resolvedTarget(path);
    removeLeftovers(target);
    // What the file holds at this moment, from its bytes: the condition must not be asked about
    // a cached view of it.
    const std::optional<QByteArray> bytes = fileBytes(path);
    Contents contents;
    if (!bytes || !parseCopy(*bytes, target + StagedInfix, contents))
        return Outcome::Failed;
    const auto stored = [&contents, &section](const QString &key) {
        return contents.value(section + u'/' + key).toString();
    };
    if (condition && !condition(stored))
        return Outcome::Declined;
    QStringList ownKeys;
    for (const auto &[key, value] : entries) {
        ownKeys << section + u'/' + key;
        contents.insert(ownKeys.last(), value);
    }

    QTemporaryFile staged(target + StagedInfix + QStringLiteral("XXXXXX"));
    if (!createStaged(target, staged) || !writeContents(staged.fileName(), contents)
        || !touchNewerThan(staged.fileName(), target)
        || !holdsWhatWasMeant(staged.fileName(), contents, ownKeys))
        return Outcome::Failed;
    if (std::rename(QFile::encodeName(staged.fileName()).constData(),
                    QFile::encodeName(target).constData())
        != 0)
        return Outcome::Failed;
    staged.setAutoRemove(false);
    syncFolder(QFileInfo(target).absolutePath());
    return Outcome::Written;
}
