// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

// A small picture shown at a whole number of screen pixels per picture pixel, without smoothing,
// so each of its pixels stays a sharp square at any device pixel ratio. The widget is `scale`
// logical pixels per picture pixel; where the ratio makes that a fraction of a screen pixel, the
// picture takes the largest whole number that still fits and is centred in the widget.
class PixelPicture : public QWidget
{
    Q_OBJECT
public:
    PixelPicture(const QImage &picture, int scale, QWidget *parent = nullptr);

    QImage picture() const { return m_picture; }
    // Screen pixels per picture pixel at a device pixel ratio.
    int deviceScale(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    int m_scale;
};
