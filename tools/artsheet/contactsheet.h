// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

// Lays pictures out in rows for review: each one scaled up without smoothing over a checkerboard,
// so transparent pixels stay visible, with its caption lines under it.
class ContactSheet
{
public:
    static constexpr int scale = 4;

    explicit ContactSheet(const QString &title, int maxWidth = 1280);

    void addPicture(const QImage &picture, const QStringList &caption);
    int count() const;
    QImage render() const;
    // Where render() puts the scaled picture number index.
    QRect pictureRect(int index) const;

    static QRgb checkerColour(int x, int y);

private:
    struct Entry
    {
        QImage picture;
        QStringList caption;
    };

    static int tileWidth(const Entry &entry);
    static QStringList captionLines(const Entry &entry);
    QSize tileSize(const Entry &entry) const;
    QList<QRect> layout(QSize *sheetSize) const;

    QString m_title;
    int m_maxWidth;
    QList<Entry> m_entries;
};
