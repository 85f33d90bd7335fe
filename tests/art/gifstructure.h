// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

// The parts of a GIF file that Qt's reader does not expose: the version, the global palette as
// stored and the transparent index of the first graphic control extension. Pixels are left to Qt.
struct GifStructure
{
    QByteArray version;
    int width = 0;
    int height = 0;
    QList<QRgb> palette;
    int transparentIndex = -1;
    bool valid = false;

    static GifStructure read(const QByteArray &bytes);
};
