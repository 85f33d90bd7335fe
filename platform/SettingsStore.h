#pragma once

#include <QString>

// Per-user text values by application, section and key. Each application is one INI file in the
// user's configuration folder (application "Ostvar" lives in ~/.config/Ostvar.ini), each section
// a group of it.
class SettingsStore
{
public:
    // The user's configuration folder (XDG_CONFIG_HOME, usually ~/.config).
    SettingsStore();
    // Another folder: tests point this at a temporary one.
    explicit SettingsStore(const QString &configDir);

    // A missing key, or a file that cannot be read, reads as empty text.
    QString read(const QString &application, const QString &section, const QString &key) const;
    // The value is on disk when this returns true. The game ends without running destructors, so
    // nothing may be left for a later flush.
    bool write(const QString &application, const QString &section, const QString &key,
               const QString &value);

    QString filePath(const QString &application) const;

private:
    QString m_configDir;
};
