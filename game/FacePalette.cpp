#include "FacePalette.h"

#include "FaceTables.h"

FacePalette::FacePalette(QHash<QString, QImage> pictures) : m_pictures(std::move(pictures))
{
}

const FacePalette &FacePalette::standard()
{
    static const FacePalette palette = [] {
        QHash<QString, QImage> pictures;
        for (const QString &name : FaceTables::pictureNames()) {
            // Converted once here, so that no paint has to convert the mask again.
            const QImage image(QStringLiteral(":/art/%1.ico").arg(name));
            pictures.insert(name, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        return FacePalette(std::move(pictures));
    }();
    return palette;
}
