#include "FontStandIn.h"

#include <QFontDatabase>
#include <QStringList>

namespace FontStandIn {

QFont forDrawing(const QFont &font)
{
    const QStringList families = font.families();
    if (families.size() < 2)
        return font;
    const QStringList installed = QFontDatabase::families();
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
