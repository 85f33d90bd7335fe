// SPDX-License-Identifier: GPL-3.0-or-later
#include "FewColours.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <cstring>

namespace FewColours {

QImage indexed(const QImage &picture)
{
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    QImage out(opaque.size(), QImage::Format_Indexed8);
    QVector<QRgb> table;
    QHash<QRgb, uchar> indices;
    // Most pixels are the colour of the one before them.
    QRgb last = 0;
    uchar lastIndex = 0;
    const qsizetype rowBytes = qsizetype(opaque.width()) * qsizetype(sizeof(QRgb));
    for (int y = 0; y < opaque.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(opaque.constScanLine(y));
        uchar *line = out.scanLine(y);
        // A scroll bar's rows mostly repeat the one above them.
        if (y > 0 && std::memcmp(in, opaque.constScanLine(y - 1), rowBytes) == 0) {
            std::copy_n(out.constScanLine(y - 1), opaque.width(), line);
            continue;
        }
        for (int x = 0; x < opaque.width(); ++x) {
            if (table.isEmpty() || in[x] != last) {
                last = in[x];
                if (const auto found = indices.constFind(last); found != indices.constEnd()) {
                    lastIndex = *found;
                } else {
                    if (table.size() == 256)
                        return picture;
                    lastIndex = uchar(table.size());
                    indices.insert(last, lastIndex);
                    table << last;
                }
            }
            line[x] = lastIndex;
        }
    }
    // A table of its own length: one grown by appending holds room for more.
    table.squeeze();
    out.setColorTable(table);
    out.setDevicePixelRatio(picture.devicePixelRatio());
    return out;
}

} // namespace FewColours
