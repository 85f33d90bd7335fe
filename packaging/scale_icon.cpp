// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window icon as a PNG for the desktop's icon theme, scaled by whole pixels (nearest
// neighbour) so the pixel art stays crisp at every size.
//   scale_icon <size> <output.png>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: scale_icon <size> <output.png>\n");
        return 2;
    }
    QImage icon(QStringLiteral(":/art/icon.ico"));
    if (icon.isNull()) {
        std::fprintf(stderr, "scale_icon: the window icon is not embedded\n");
        return 1;
    }
    const int size = QString::fromLocal8Bit(argv[1]).toInt();
    const QImage scaled = icon.convertToFormat(QImage::Format_ARGB32)
                              .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "scale_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
