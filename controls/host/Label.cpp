// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label.h"

#include "FontDatabaseCache.h"
#include "MouseNotice.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// A caption's size follows from its text, its font, the flags it is laid out with and the
// resolution it is measured at, and from nothing else; each control sets its caption and its font
// more than once while it is built, and a window of ten buttons carries one caption ten times, so
// each measure is shaped once and kept.
struct Measure
{
    QString text;
    QFont font;
    int flags;
    int dpi;
    bool operator==(const Measure &other) const
    {
        return text == other.text && font == other.font && flags == other.flags
               && dpi == other.dpi;
    }
};

size_t qHash(const Measure &measure, size_t seed = 0)
{
    return qHashMulti(seed, measure.text, measure.font, measure.flags, measure.dpi);
}

// Forgotten when the installed fonts change, which may change every measure, and when it has
// grown past what a window's captions need, so that a caption that keeps changing cannot make it
// grow without end.
constexpr qsizetype MeasuresKept = 64;

QHash<Measure, QSize> &measured()
{
    static FontDatabaseCache<QHash<Measure, QSize>> sizes;
    return sizes.value();
}

} // namespace

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    m_layoutStale = true;
    fitToText();
    emit Change();
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToText();
}

void Label::setForeColor(const QColor &color)
{
    // Every colour group, so that a disabled label keeps the colour its owner chose.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Label::setBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void Label::setOpaque(bool opaque)
{
    setAutoFillBackground(opaque);
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_layoutStale = true;
        fitToText();
    }
}

void Label::paintEvent(QPaintEvent *)
{
    if (m_layoutStale) {
        m_layout.setTextFormat(Qt::PlainText);
        m_layout.setText(text());
        m_layout.prepare(QTransform(), font());
        m_layoutStale = false;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // Placed as a stock label places its text, to the fraction of a pixel.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    const QRectF area = contentsRect();
    const QSizeF size = m_layout.size();
    QPointF at = area.topLeft();
    if (align & Qt::AlignHCenter)
        at.rx() += (area.width() - size.width()) / 2;
    else if (align & Qt::AlignRight)
        at.rx() += area.width() - size.width();
    if (align & Qt::AlignVCenter)
        at.ry() += (area.height() - size.height()) / 2;
    else if (align & Qt::AlignBottom)
        at.ry() += area.height() - size.height();
    painter.drawStaticText(at, m_layout);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_clicks.pressed(*event);
    MouseNotice(*event).raise(this, &Label::MouseDown);
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    MouseNotice(*event).raise(this, &Label::MouseMove);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    MouseNotice(*event).raise(this, &Label::MouseUp);
    if (m_clicks.releaseClicks(*event, rect()))
        emit Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a pair is reported as the double click alone.
    if (!m_clicks.doubleClicked(*event))
        mousePressEvent(event);
    else if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void Label::fitToText()
{
    if (m_autoSize)
        resize(textSize());
}

QSize Label::textSize() const
{
    // The stock size hint lays the text out three times, to learn the widths it would wrap to.
    // A caption that never wraps, with no margin, indent, frame, picture or mnemonic, measures
    // the same with the one layout the stock label makes for its preferred size. An empty label
    // is measured by the stock rule, which is cheap and differs before the first text.
    const QString caption = text();
    if (caption.isEmpty() || wordWrap() || margin() != 0 || indent() >= 0 || frameWidth() != 0
        || !contentsMargins().isNull() || !minimumSize().isNull() || buddy()
        || !pixmap().isNull())
        return sizeHint();
    ensurePolished();
    const Qt::LayoutDirection direction =
        caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // A stock label expands tabs; the centring flags change no size.
    const int flags = (int(QStyle::visualAlignment(direction, alignment())) | Qt::TextExpandTabs)
                      & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    Measure measure{caption, font(), flags, logicalDpiY()};
    QHash<Measure, QSize> &sizes = measured();
    const auto known = sizes.constFind(measure);
    if (known != sizes.constEnd())
        return *known;
    const QSize size = fontMetrics().boundingRect(0, 0, 2000, 2000, flags, caption).size();
    if (sizes.size() >= MeasuresKept)
        sizes.clear();
    sizes.insert(std::move(measure), size);
    return size;
}
