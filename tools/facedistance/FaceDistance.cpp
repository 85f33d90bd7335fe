// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceDistance.h"

#include "FacePicture.h"
#include "Module1.h"

#include <QSet>

#include <bitset>

namespace {

// The values of one draw, in case order, each once.
template<typename CaseText>
QStringList valuesOf(int cases, CaseText caseText)
{
    QStringList values;
    // Cases count from 1. The text is asked for again when it is added, so caseText must give the
    // same value for the same case.
    for (int k = 1; k <= cases; ++k)
        if (!values.contains(caseText(k)))
            values << caseText(k);
    return values;
}

inline int differing(std::uint64_t word)
{
    return int(std::bitset<64>(word).count());
}

} // namespace

QVector<FaceAnswer> FaceDistance::drawableAnswers()
{
    const QStringList eyes = valuesOf(Module1::EyesCases, Module1::eyesCase);
    const QStringList noses = valuesOf(Module1::NoseCases, Module1::noseCase);
    const QStringList mouths = valuesOf(Module1::MouthCases, Module1::mouthCase);
    const QStringList codes = valuesOf(Module1::ColorCodeCases, Module1::colorCodeCase);
    QVector<FaceAnswer> answers;
    // Every combination once, the colour code changing fastest, so answers that differ in colour
    // alone stand side by side.
    for (const QString &e : eyes)
        for (const QString &n : noses)
            for (const QString &m : mouths)
                for (const QString &c : codes)
                    answers.append({e, n, m, c});
    return answers;
}

QImage FaceDistance::compose(const FaceAnswer &answer, const FacePalette &palette)
{
    // A box of its own for every face: it starts from the starting face, as Form1's does, so a
    // part without an entry would show what the game shows for it at the first draw.
    FacePicture picture(palette);
    picture.resize(FacePicture::boxRect().size());
    picture.showEyes(answer.eyes);
    picture.showNose(answer.nose);
    picture.showMouth(answer.mouth);
    picture.showColorCode(answer.code);
    const QImage shown = picture.composed(1);
    QImage face(Side, Side, QImage::Format_RGB32);
    // The game's picture shows each pixel as a block of 2 x 2, so the top left pixel of each block
    // is enough to get back to single size.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            face.setPixel(x, y, shown.pixel(2 * x, 2 * y));
    return face;
}

FaceDistance::FaceDistance(QVector<FaceAnswer> answers, const FacePalette &palette)
    : m_answers(std::move(answers))
{
    m_faces.reserve(m_answers.size());
    // Loops over the member, since the parameter has been moved from. All faces share one table of
    // colour numbers, which is what makes their bits comparable.
    for (const FaceAnswer &answer : m_answers)
        m_faces.push_back(bitsOf(compose(answer, palette)));
}

FaceDistance::Bits FaceDistance::bitsOf(const QImage &face)
{
    Bits bits{};
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            // The alpha byte is dropped, so that it cannot make two equal colours count as
            // different.
            const QRgb colour = face.pixel(x, y) & 0xFFFFFF;
            int number = m_colourNumbers.value(colour, -1);
            if (number < 0) {
                // Tested before a new colour is added: numbers run from 0 to one less than 1 <<
                // Planes, and a larger one would lose its top bit and pass for another colour.
                if (m_colourNumbers.size() == 1 << Planes)
                    qFatal("facedistance: more than %d colours in the faces", 1 << Planes);
                number = int(m_colourNumbers.size());
                m_colourNumbers.insert(colour, number);
            }
            const int pixel = y * Side + x;
            for (int plane = 0; plane < Planes; ++plane)
                if (number >> plane & 1)
                    bits[pixel / 64 * Planes + plane] |= std::uint64_t(1) << (pixel % 64);
        }
    return bits;
}

int FaceDistance::pixels(int first, int second) const
{
    const Bits &a = m_faces[first];
    const Bits &b = m_faces[second];
    int count = 0;
    // A pixel's bit is set if its colour numbers differ in any plane, so it counts once: 3 and 5
    // differ in planes 1 and 2 but add one pixel. The four terms are written out and must change
    // along with Planes.
    for (int w = 0; w < Words * Planes; w += Planes)
        count += differing((a[w] ^ b[w]) | (a[w + 1] ^ b[w + 1]) | (a[w + 2] ^ b[w + 2])
                           | (a[w + 3] ^ b[w + 3]));
    return count;
}

QVector<FaceDistance::Pair> FaceDistance::pairsCloserThan(int limit) const
{
    QVector<Pair> pairs;
    const int count = int(m_faces.size());
    for (int first = 0; first < count; ++first)
        for (int second = first + 1; second < count; ++second) {
            const int d = pixels(first, second);
            // The limit itself is excluded; faces that look identical have distance 0 and are
            // included for any positive limit.
            if (d < limit)
                pairs.append({first, second, d});
        }
    return pairs;
}
