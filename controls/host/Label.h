// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClickTracker.h"

#include <QLabel>
#include <QStaticText>

// The label of the classic layouts: a one-line caption that tells of every assignment, can size
// itself to its text, and reports clicks and mouse activity with its own coordinates. Its caption
// is always plain text.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    // Every assignment raises `Change`, the same text included, after the label has sized itself.
    void setCaption(const QString &caption);

    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);
    // Opaque fills the label with its back colour; transparent lets its parent show through.
    void setOpaque(bool opaque);

signals:
    void Change();
    void Click();
    void DblClick();
    // The owning control hands these on to its host as its own notifications.
    void MouseDown(short &Button, short &Shift, float &x, float &Y);
    void MouseMove(short &Button, short &Shift, float &x, float &Y);
    void MouseUp(short &Button, short &Shift, float &x, float &Y);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void fitToText();
    QSize textSize() const;

    // The caption laid out once per text and font: a skinned control repaints under its label
    // on every pointer move, and shaping the text anew each time would cost more than the skin.
    QStaticText m_layout;
    bool m_layoutStale = true;
    bool m_autoSize = false;
    ClickTracker m_clicks;
};
