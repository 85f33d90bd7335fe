// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideText.h"

#include "AccessibleRole.h"

#include <QEvent>
#include <QPainter>
#include <QTextOption>

#include <cmath>

GuideText::GuideText(const QString &text, QWidget *parent)
    : QWidget(parent), m_text(text), m_layout(text)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Read out as the text it is.
    AccessibleRole::set(this, QAccessible::StaticText);
    setAccessibleName(text);
}

GuideText::GuideText(const QString &text, const QList<QTextLayout::FormatRange> &formats,
                     QWidget *parent)
    : GuideText(text, parent)
{
    m_layout.setFormats(formats);
}

int GuideText::layOut(int width) const
{
    if (width == m_laidOutWidth)
        return m_laidOutHeight;
    m_layout.setFont(font());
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
    if (m_hint.isEmpty()) {
        const QFontMetrics metrics = fontMetrics();
        m_hint = QSize(metrics.horizontalAdvance(m_text) + 1, layOut(QWIDGETSIZE_MAX));
    }
    return m_hint;
}

void GuideText::paintEvent(QPaintEvent *)
{
    const int height = layOut(width());
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    m_layout.draw(&painter, QPointF(0, std::max(0, (this->height() - height) / 2)));
}

void GuideText::changeEvent(QEvent *event)
{
    // Another font lays the text out anew.
    if (event->type() == QEvent::FontChange) {
        m_laidOutWidth = -1;
        m_hint = QSize();
    }
    QWidget::changeEvent(event);
}
