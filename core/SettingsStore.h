// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

// Per-user text values by application, section and key. Each application is one INI file in the
// user's configuration folder (application "Ostvar" lives in ~/.config/Ostvar.ini), each section
// a group of it.
class SettingsStore
{
public:
    // Keys of one section and their values.
    using Entries = QList<std::pair<QString, QString>>;

    // The user's configuration folder: XDG_CONFIG_HOME when it is an absolute path, else
    // ~/.config.
    SettingsStore();
    // Another folder: tests point this at a temporary one.
    explicit SettingsStore(const QString &configDir);

    // What the file holds as this is called, never a view of it kept from an earlier read. A
    // missing key, or a file that cannot be read, reads as empty text.
    QString read(const QString &application, const QString &section, const QString &key) const;

    // The value is on disk when this returns true. The game ends without running destructors, so
    // nothing may be left for a later flush. On false the file is as it was, and later reads do
    // not see the value either.
    bool write(const QString &application, const QString &section, const QString &key,
               const QString &value);
    // Several keys in one replacement of the file: a reader, or a process killed at any moment,
    // finds all of them written or none.
    bool write(const QString &application, const QString &section, const Entries &entries);

    // The value of a key of the section, empty when missing, as the file holds it under the lock.
    using StoredValue = std::function<QString(const QString &key)>;
    enum class Outcome { Written, Declined, Failed };
    // Writes the entries only if the condition, asked about what the file's bytes hold once this
    // store has the file to itself, agrees: no other writer can change the file between the two.
    // Declined leaves the file untouched. Failed, too, when another writer keeps the file for
    // longer than a fraction of a second.
    Outcome writeIf(const QString &application, const QString &section, const Entries &entries,
                    const std::function<bool(const StoredValue &stored)> &condition);

    QString filePath(const QString &application) const;

private:
    QString m_configDir;
};
