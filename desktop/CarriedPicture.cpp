// SPDX-License-Identifier: GPL-3.0-or-later
#include "CarriedPicture.h"

#include <QResource>

namespace CarriedPicture {

QImage read(const QString &name, const QString &file, QSize size)
{
    const QResource bare(QStringLiteral(":/art/%1.rgba").arg(name));
    if (bare.isValid() && bare.uncompressedSize() == qint64(size.width()) * size.height() * 4) {
        const QByteArray pixels = bare.uncompressedData();
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), size.width(),
                           size.height(), QImage::Format_RGBA8888);
        // The image only borrows `pixels`; the converted copy owns its own.
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace CarriedPicture
