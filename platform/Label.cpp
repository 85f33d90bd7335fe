/*
 * A text label that reports mouse input and caption changes as signals and can size itself to its
 * text. Qt's mouse events come in through the overridden handlers, where InputMasks converts
 * buttons and modifiers, and go out with positions in the label's own coordinates. Click is worked
 * out on release, with one flag carrying the memory of a double click from handler to handler.
 */
#include "Label.h"

#include "InputMasks.h"

#include <QMouseEvent>

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Without tracking, Qt sends moves only while a button is held, and MouseMove would miss plain
    // hovering.
    setMouseTracking(true);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    // Resized before Change goes out, so a slot connected to it directly sees the new size.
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
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_afterDoubleClick = false;
    emit MouseDown(InputMasks::button(event->button()), InputMasks::shift(event->modifiers()),
                   float(event->position().x()), float(event->position().y()));
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    emit MouseMove(InputMasks::buttons(event->buttons()), InputMasks::shift(event->modifiers()),
                   float(event->position().x()), float(event->position().y()));
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    emit MouseUp(InputMasks::button(event->button()), InputMasks::shift(event->modifiers()),
                 float(event->position().x()), float(event->position().y()));
    // A double click arrives as press, release, double click, release. The flag keeps that second
    // release from counting as another Click, and a release outside the label gives none either.
    const bool click = event->button() == Qt::LeftButton && !m_afterDoubleClick
        && rect().contains(event->position().toPoint());
    m_afterDoubleClick = false;
    if (click)
        emit Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_afterDoubleClick = true;
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void Label::fitToText()
{
    if (m_autoSize)
        resize(sizeHint());
}
