// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FacePalette.h"
#include "OleColor.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>

class Smiley;

// The face picture box: a face colour under three stacked picture layers, the mouth, the eyes
// and, on top, the nose, which draws the whole head, so the colour shows only through the face
// area that the head leaves transparent. What it shows is kept in an image at the screen's pixel
// ratio and composed again only when a layer or the colour changes.
class FacePicture : public QWidget
{
    Q_OBJECT
public:
    // From the bottom up, as they are stacked; Image16 overlaps none of the others.
    enum class Layer { Image18, Image17, Image19, Image16 };

    explicit FacePicture(QWidget *parent = nullptr);
    FacePicture(const FacePalette &palette, QWidget *parent = nullptr);

    OLE_COLOR BackColor() const { return m_backColor; }
    void setBackColor(OLE_COLOR color);

    QImage picture(Layer layer) const;
    void setPicture(Layer layer, const QImage &picture);

    // The reactions to the parts: each looks its text up and, on a match, changes its layer or
    // the colour; a text without an entry leaves the face as it was.
    void showEyes(const QString &eyes);
    void showNose(const QString &nose);
    void showMouth(const QString &mouth);
    void showColorCode(const QString &code);

    // Hangs the four reactions on the smiley's part notifications.
    void follow(const Smiley &smiley);

    // What the box shows, composed at the device pixel ratio asked for. At a ratio of 1 each pixel
    // of the 32 x 32 pictures, shown twice its size, is a block of 2 x 2 pixels.
    QImage composed(qreal devicePixelRatio) const;

    // Where the main window lays the box out, in logical pixels of its frame.
    static QRect boxRect();
    // What a box of that size shows once a smiley with these parts has been drawn, the parts
    // arriving through the smiley's notifications as a draw gives them: what the tools and the
    // guide's tests compare with the game.
    static QImage composedFace(const QString &eyes, const QString &nose, const QString &mouth,
                               const QString &colorCode, qreal devicePixelRatio = 1.0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int index(Layer layer) { return static_cast<int>(layer); }
    // Where a layer lies, in logical pixels of this box.
    static QRect place(Layer layer);
    void changed();
    // The layer's picture, read from the palette if it is still only named.
    const QImage &layer(Layer layer) const;

    const FacePalette &m_palette;
    OLE_COLOR m_backColor;
    mutable std::array<QImage, 4> m_layers;
    // The palette names of layers not read yet.
    mutable std::array<QString, 4> m_unread;
    QImage m_face;
    bool m_stale = true;
};
