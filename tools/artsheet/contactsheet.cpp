// SPDX-License-Identifier: GPL-3.0-or-later
#include "contactsheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Composes a titled sheet of enlarged pictures with captions. Adding a picture only stores it;
// drawing and position queries both run the same layout, which fills rows from the left and wraps
// at the maximum width, so a reported position matches the drawn one. Captions are measured and
// drawn with the same font and wrapping, and a change to either must reach both sides or text will
// overlap the next row.
const int margin = 16;
const int gap = 12;
const int minimumTileWidth = 144;
const int titleHeight = 28;
const int checkerSize = 8;
const QColor background(0xE4, 0xE4, 0xE4);

QFont captionFont()
{
    QFont font;
    // A size in pixels keeps the layout independent of the screen's resolution setting.
    font.setPixelSize(11);
    return font;
}

// Greedy word wrap, so a long description takes a few lines instead of being cut.
QStringList wrapped(const QString &text, int width, const QFontMetrics &metrics)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        // A word wider than the line is never split: it gets a line to itself, and render()
        // shortens it when drawing.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    // Empty text still yields one blank line, so the result is never an empty list.
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace

ContactSheet::ContactSheet(const QString &title, int maxWidth)
    : m_title(title), m_maxWidth(maxWidth)
{
}

void ContactSheet::addPicture(const QImage &picture, const QStringList &caption)
{
    m_entries.append({picture, caption});
}

int ContactSheet::count() const
{
    return m_entries.size();
}

QRgb ContactSheet::checkerColour(int x, int y)
{
    // Two greys that none of the pictures use, so a transparent pixel is never mistaken for paint.
    const bool dark = (x / checkerSize + y / checkerSize) % 2;
    // Coordinates count from the picture's corner in sheet pixels: (0, 0) is light, (8, 0) dark
    // and (8, 8) light again.
    return dark ? qRgb(0x9C, 0x9C, 0x9C) : qRgb(0xB8, 0xB8, 0xB8);
}

int ContactSheet::tileWidth(const Entry &entry)
{
    // A 16-pixel icon scales to 64, so the minimum applies and its caption gets 144 pixels.
    return qMax(entry.picture.width() * scale, minimumTileWidth);
}

QStringList ContactSheet::captionLines(const Entry &entry)
{
    const QFontMetrics metrics(captionFont());
    QStringList lines;
    // Each caption entry wraps separately and starts on a new line. The 4 pixels leave slack
    // inside the tile.
    for (const QString &paragraph : entry.caption)
        lines += wrapped(paragraph, tileWidth(entry) - 4, metrics);
    return lines;
}

QSize ContactSheet::tileSize(const Entry &entry) const
{
    const QFontMetrics metrics(captionFont());
    const int captionHeight = int(captionLines(entry).size()) * metrics.height() + 4;
    return QSize(tileWidth(entry), entry.picture.height() * scale + captionHeight);
}

QList<QRect> ContactSheet::layout(QSize *sheetSize) const
{
    QList<QRect> tiles;
    int x = margin;
    int y = margin + titleHeight;
    int rowHeight = 0;
    int widest = 0;
    for (const Entry &entry : m_entries) {
        const QSize size = tileSize(entry);
        // The first tile of a row is never wrapped, so one wider than the sheet still gets placed.
        // At a maximum width of 1280, tiles of 144 start at 16, 172 and so on up to 1108, which
        // makes eight to a row.
        if (x > margin && x + size.width() > m_maxWidth - margin) {
            x = margin;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        tiles.append(QRect(QPoint(x, y), size));
        // Right edges are recorded without the gap. An oversized tile can push the sheet beyond
        // m_maxWidth.
        widest = qMax(widest, x + size.width());
        x += size.width() + gap;
        rowHeight = qMax(rowHeight, size.height());
    }
    *sheetSize = QSize(qMax(widest + margin, 320), y + rowHeight + margin);
    return tiles;
}

QRect ContactSheet::pictureRect(int index) const
{
    QSize sheetSize;
    // A tile's place depends on the ones before it, so the whole sheet is laid out. The index must
    // be below count().
    const QRect tile = layout(&sheetSize).at(index);
    const QImage &picture = m_entries.at(index).picture;
    return QRect(tile.topLeft(), picture.size() * scale);
}

QImage ContactSheet::render() const
{
    QSize sheetSize;
    const QList<QRect> tiles = layout(&sheetSize);
    QImage sheet(sheetSize, QImage::Format_RGB32);
    sheet.fill(background);

    QPainter painter(&sheet);
    QFont titleFont;
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRect(margin, margin, sheetSize.width() - 2 * margin, titleHeight),
                     Qt::AlignLeft | Qt::AlignTop, m_title);

    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        const QRect place = pictureRect(i);
        for (int y = 0; y < place.height(); y += checkerSize) {
            for (int x = 0; x < place.width(); x += checkerSize) {
                const QRect square(place.left() + x, place.top() + y, checkerSize, checkerSize);
                // Squares are 8 pixels but pictures grow in steps of 4, so the last column or row
                // may be cut: a picture 17 wide covers 68 pixels and ends in a half square.
                painter.fillRect(square.intersected(place), QColor(checkerColour(x, y)));
            }
        }
        // Fast transformation is nearest-neighbour: every picture pixel becomes a square.
        const QImage scaled = entry.picture.convertToFormat(QImage::Format_ARGB32)
                                  .scaled(place.size(), Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation);
        // The converted image has an alpha channel, so the checkerboard drawn first shows through
        // it.
        painter.drawImage(place.topLeft(), scaled);

        // QRect::bottom() is the last row inside the picture, so this leaves one blank row. The 4
        // extra pixels in tileSize() cover it.
        int y = place.bottom() + 2;
        for (const QString &line : captionLines(entry)) {
            // Wrapped lines already fit; this shortens only a single word too long for the tile.
            const QString shown = metrics.elidedText(line, Qt::ElideRight, tiles.at(i).width());
            painter.drawText(QRect(place.left(), y, tiles.at(i).width(), metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop, shown);
            y += metrics.height();
        }
    }
    return sheet;
}
