// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

class QPainter;

// A few words of plain text, wrapped to a width, painted by the page that shows them. The guide
// shows some hundred of them at once: each is laid out once for a width and keeps where its lines
// break, and none is a widget of its own.
class GuideText
{
public:
    GuideText(const QString &text, const QFont &font);
    // With parts of the text in other fonts (bold words, characters to type).
    GuideText(const QString &text, const QFont &font,
              const QList<QTextLayout::FormatRange> &formats);
    GuideText(const GuideText &) = delete;
    GuideText &operator=(const GuideText &) = delete;

    QString text() const { return m_text; }
    QFont font() const { return m_font; }
    int heightForWidth(int width) const;
    // On one line, as wide as it is.
    QSize sizeHint() const;
    // Laid out for `rect`'s width, centred in its height where it is shorter, cut at its edges.
    void draw(QPainter *painter, const QRect &rect) const;

private:
    // Breaks the text into lines `width` wide, unless it already is; returns their height.
    int layOut(int width) const;

    QString m_text;
    QFont m_font;
    mutable QTextLayout m_layout;
    mutable int m_laidOutWidth = -1;
    mutable int m_laidOutHeight = 0;
    mutable QSize m_hint;
};
