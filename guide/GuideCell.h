// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GuideFaces.h"
#include "GuideText.h"
#include "PixelPicture.h"

#include <QRect>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

#include <array>
#include <memory>

class QPainter;

// One item of the guide: a face, or a few faces side by side, each with what to type beside it,
// and a few words on them. The words stand beside a single face where the width leaves them room
// enough, under the faces otherwise; they wrap, and the cell is as tall as they need. The page
// paints it: a cell is no widget, and neither are its faces and texts.
class GuideCell
{
public:
    struct Face
    {
        // Composed when the cell is first painted.
        GuideFaces::Parts parts;
        QString characters;
        // For screen readers, the picture's own name.
        QString accessibleName;
    };
    enum class Words { BesideOrBelow, Below };

    // Where each piece goes for a width, in the cell's own coordinates.
    struct Arrangement
    {
        // A cell shows one or two faces: their places are kept in the arrangement itself.
        QVarLengthArray<QRect, 2> pictures;
        QVarLengthArray<QRect, 2> characters;
        QRect words;
        int height = 0;
    };

    // `scale`: logical pixels per picture pixel. `wordsFont` is the font of the words,
    // `characterFont` that of what to type.
    GuideCell(const QVector<Face> &faces, const QString &words, int scale, Words place,
              const QFont &wordsFont, const QFont &characterFont);
    GuideCell(const GuideCell &) = delete;
    GuideCell &operator=(const GuideCell &) = delete;

    const QVector<Face> &faces() const { return m_faces; }
    const PixelPicture &picture(int face) const { return m_pictures[face]; }
    const GuideText &characters(int face) const { return *m_characters[face]; }
    const GuideText &words() const { return m_words; }

    // The width at which the words need no more than two or three lines.
    int preferredWidth() const;
    // The narrowest that shows each face with room for what to type beside it.
    int minimumWidth() const;
    int heightForWidth(int width) const;
    Arrangement arrange(int width) const;

    // Paints the cell laid out as `arrangement` says, its top left corner at `topLeft`.
    void paint(QPainter *painter, const QPoint &topLeft, const Arrangement &arrangement,
               qreal devicePixelRatio) const;

private:
    QSize charactersSize(int face) const;

    QVector<Face> m_faces;
    QVector<PixelPicture> m_pictures;
    std::vector<std::unique_ptr<GuideText>> m_characters;
    GuideText m_words;
    Words m_place;
    int m_characterWidth;
    int m_preferredWordsWidth;
    int m_fewWordsWidth;
    // Laying text out is what the guide spends its time on; the texts never change, so the
    // last few widths asked for are measured once. A page asks for two or three.
    struct Height
    {
        int width = -1;
        int height = 0;
    };
    mutable std::array<Height, 4> m_heights;
    mutable size_t m_nextHeight = 0;
};
