#pragma once

#include <QHash>
#include <QImage>
#include <QString>

// The stored pictures that the face layers take, by palette name (Image1 ... Image79). A layer is
// given the palette's own image, which Qt shares rather than copies.
class FacePalette
{
public:
    FacePalette() = default;
    // A palette of the caller's pictures, so that a test can stack shapes it knows.
    explicit FacePalette(QHash<QString, QImage> pictures);

    // The game's pictures, every one the face tables name, read from the resources once.
    static const FacePalette &standard();

    bool contains(const QString &name) const { return m_pictures.contains(name); }
    // A null image for a name the palette does not hold.
    QImage picture(const QString &name) const { return m_pictures.value(name); }

private:
    QHash<QString, QImage> m_pictures;
};
