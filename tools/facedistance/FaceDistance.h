// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FaceAnswer.h"

#include <QHash>
#include <QImage>
#include <QVector>

#include <array>
#include <cstdint>

class FacePalette;

// The faces of a set of answers, each composed by the face picture itself at the pictures' own
// size (32 x 32, before the face shows them twice as large), and how many pixels two of them
// differ in. A face is held as bit planes of a colour number per pixel: two pixels differ when any
// plane does, so a pair of faces compares in a few popcounts and every pair can be checked.
class FaceDistance
{
public:
    static constexpr int Side = 32;

    struct Pair
    {
        int first;
        int second;
        int pixels;
    };

    // Every combination of the values that Module1's four draws can yield, each once.
    static QVector<FaceAnswer> drawableAnswers();
    // The face of one answer as Picture1 shows it right after the draw, one pixel per picture pixel.
    static QImage compose(const FaceAnswer &answer, const FacePalette &palette);

    FaceDistance(QVector<FaceAnswer> answers, const FacePalette &palette);

    const QVector<FaceAnswer> &answers() const { return m_answers; }
    int pixels(int first, int second) const;
    // Every pair of answers whose faces differ in fewer than `limit` pixels, first < second.
    QVector<Pair> pairsCloserThan(int limit) const;

private:
    static constexpr int Words = Side * Side / 64;
    static constexpr int Planes = 4;
    // Word w of plane p at w * Planes + p, so the planes of one word lie together.
    using Bits = std::array<std::uint64_t, Words * Planes>;

    Bits bitsOf(const QImage &face);

    QVector<FaceAnswer> m_answers;
    QHash<QRgb, int> m_colourNumbers;
    std::vector<Bits> m_faces;
};
