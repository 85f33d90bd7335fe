// SPDX-License-Identifier: GPL-3.0-or-later
#include "FacePalette.h"

#include "CarriedPicture.h"

#include "FaceTables.h"

// Gives out face images by name: a picture already held is returned at once, and a name known only
// to m_stored is read from the resources and then kept.
FacePalette::FacePalette(QHash<QString, QImage> pictures) : m_pictures(std::move(pictures))
{
}

const FacePalette &FacePalette::standard()
{
    static const FacePalette palette = [] {
        FacePalette stored;
        for (const QString &name : FaceTables::pictureNames())
            stored.m_stored.insert(name);
        return stored;
    }();
    return palette;
}

QImage FacePalette::picture(const QString &name) const
{
    auto found = m_pictures.constFind(name);
    if (found != m_pictures.constEnd())
        return *found;
    if (!m_stored.contains(name))
        return QImage();
    // Every face picture is 32 x 32, and carried as bare pixels too.
    const QImage image =
        CarriedPicture::read(name, QStringLiteral(":/art/%1.ico").arg(name), QSize(32, 32));
    // Whatever the read gave is kept, so even a null image is not read a second time.
    m_pictures.insert(name, image);
    return image;
}
