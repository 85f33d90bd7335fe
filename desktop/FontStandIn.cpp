// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontStandIn.h"

#include "FontDatabaseCache.h"

#include <QFontDatabase>
#include <QStringList>

#include <optional>

namespace {

// Every control asks for every font it is given, so the list is read once, and again only after
// the font database has changed.
const QStringList &installedFamilies()
{
    static FontDatabaseCache<std::optional<QStringList>> families;
    std::optional<QStringList> &known = families.value();
    if (!known)
        known = QFontDatabase::families();
    return *known;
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
