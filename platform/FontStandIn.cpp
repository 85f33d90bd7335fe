// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontStandIn.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace {

// Every control asks for every font it is given, so the list is read once, and again only after
// the font database has changed.
const QStringList &installedFamilies()
{
    static QStringList families;
    static bool current = false;
    static bool watched = false;
    if (!watched && qGuiApp) {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                         [] { current = false; });
        watched = true;
    }
    if (!current) {
        families = QFontDatabase::families();
        current = true;
    }
    return families;
}

} // namespace

namespace FontStandIn {

QFont forDrawing(const QFont &font)
{
    const QStringList families = font.families();
    if (families.size() < 2)
        return font;
    const QStringList &installed = installedFamilies();
    const auto isInstalled = [&](const QString &family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    if (isInstalled(families.first()))
        return font;
    for (qsizetype i = 1; i < families.size(); ++i) {
        if (isInstalled(families.at(i))) {
            QFont drawn = font;
            drawn.setFamilies(families.mid(i));
            return drawn;
        }
    }
    return font;
}

} // namespace FontStandIn
