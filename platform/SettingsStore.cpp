/*
 * Reads and writes text values in INI files, with a QSettings object made afresh for each call, so
 * the folder is the only state kept here. Both directions build the path through filePath and
 * enter the section as a group before using the key, so a value is found again under the same
 * three names.
 */
#include "SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

SettingsStore::SettingsStore()
    : SettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
{
}

SettingsStore::SettingsStore(const QString &configDir) : m_configDir(configDir) { }

QString SettingsStore::filePath(const QString &application) const
{
    return QDir(m_configDir).filePath(application + QStringLiteral(".ini"));
}

QString SettingsStore::read(const QString &application, const QString &section,
                            const QString &key) const
{
    QSettings settings(filePath(application), QSettings::IniFormat);
    // Another copy of the game may have written the file since we last looked.
    settings.sync();
    settings.beginGroup(section);
    return settings.value(key).toString();
}

bool SettingsStore::write(const QString &application, const QString &section, const QString &key,
                          const QString &value)
{
    // QDir's mkpath also makes missing parent folders, and succeeds if the folder is already
    // there.
    QDir().mkpath(m_configDir);
    QSettings settings(filePath(application), QSettings::IniFormat);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    // The sync must come before the status check, as a failed write to disk shows up only then.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
