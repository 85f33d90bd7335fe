// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

GuideText::GuideText(const QString &text, const QFont &font)
    : m_text(text), m_font(font), m_layout(text, font)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    m_layout.setTextOption(option);
    // Only the lines are kept, not the glyphs they were measured with: the guide's texts would
    // hold some two hundred kilobytes of them for as long as the game runs, and the few that a
    // paint shows are shaped again from glyphs the font already holds, for next to nothing.
    m_layout.setCacheEnabled(false);
}

GuideText::GuideText(const QString &text, const QFont &font,
                     const QList<QTextLayout::FormatRange> &formats)
    : GuideText(text, font)
{
    m_layout.setFormats(formats);
}

int GuideText::layOut(int width) const
{
    if (width == m_laidOutWidth)
        return m_laidOutHeight;
    m_layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    m_layout.endLayout();
    m_laidOutWidth = width;
    m_laidOutHeight = int(std::ceil(height));
    return m_laidOutHeight;
}

int GuideText::heightForWidth(int width) const
{
    return layOut(width);
}

QSize GuideText::sizeHint() const
{
    if (m_hint.isEmpty())
        m_hint = QSize(QFontMetrics(m_font).horizontalAdvance(m_text) + 1, layOut(QWIDGETSIZE_MAX));
    return m_hint;
}

void GuideText::draw(QPainter *painter, const QRect &rect) const
{
    const int height = layOut(rect.width());
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    m_layout.draw(painter, QPointF(rect.x(), rect.y() + std::max(0, (rect.height() - height) / 2)));
    painter->restore();
}
