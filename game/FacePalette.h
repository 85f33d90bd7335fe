// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

// The stored pictures that the face layers take, by palette name (Image1 ... Image79). A layer is
// given the palette's own image, which Qt shares rather than copies.
class FacePalette
{
public:
    FacePalette() = default;
    // A palette of the caller's pictures, so that a test can stack shapes it knows.
    explicit FacePalette(QHash<QString, QImage> pictures);

    // The game's pictures, every one the face tables name. Each is read from the resources the
    // first time it is asked for and kept: reading all of them up front would hold back the
    // window's first appearance for pictures most games show much later.
    static const FacePalette &standard();

    // A null image for a name the palette does not hold.
    QImage picture(const QString &name) const;

private:
    QSet<QString> m_stored;
    mutable QHash<QString, QImage> m_pictures;
};
