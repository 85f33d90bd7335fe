// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window icon as a PNG for the desktop's icon theme. Sizes from the icon's own up are
// scaled by whole pixels (nearest neighbour) so the pixel art stays crisp; smaller ones are
// averaged, as dropping rows and columns would cut the one-pixel outline and the eye in places.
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
    const Qt::TransformationMode mode =
        size < icon.width() ? Qt::SmoothTransformation : Qt::FastTransformation;
    const QImage scaled = icon.convertToFormat(QImage::Format_ARGB32)
                              .scaled(size, size, Qt::IgnoreAspectRatio, mode);
    if (!scaled.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "scale_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
