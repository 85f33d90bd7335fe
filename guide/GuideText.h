// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextLayout>
#include <QWidget>

// A few words of plain text, wrapped to the widget's width. The guide shows some hundred of
// them at once, and a label lays its text out again at every paint and every question about its
// height; this one lays it out once for a width and keeps the lines it found.
class GuideText : public QWidget
{
    Q_OBJECT
public:
    explicit GuideText(const QString &text, QWidget *parent = nullptr);
    // With parts of the text in other fonts (bold words, characters to type).
    GuideText(const QString &text, const QList<QTextLayout::FormatRange> &formats,
              QWidget *parent = nullptr);

    QString text() const { return m_text; }
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    // On one line, as wide as it is.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Breaks the text into lines `width` wide, unless it already is; returns their height.
    int layOut(int width) const;

    QString m_text;
    mutable QTextLayout m_layout;
    mutable int m_laidOutWidth = -1;
    mutable int m_laidOutHeight = 0;
    mutable QSize m_hint;
};
