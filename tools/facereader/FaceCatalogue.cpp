// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceCatalogue.h"

#include "FacePicture.h"
#include "Module1.h"
#include "Smiley.h"

#include <QMap>
#include <QPixmap>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The face picture box with a smiley of its own, as Form1 holds them; setting the parts draws
// the face through the same reactions a game runs.
class Composer
{
public:
    Composer()
    {
        m_picture.resize(FaceCatalogue::faceSize());
        m_picture.follow(m_smiley);
    }

    QImage compose(const FaceCatalogue::Parts &parts)
    {
        m_smiley.setEyes(parts.eyes);
        m_smiley.setNose(parts.nose);
        m_smiley.setMouth(parts.mouth);
        m_smiley.setColorCode(parts.code);
        QImage image = m_picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // On a screen of N device pixels to the logical one every face pixel is an N x N
        // block; one pixel of each block is the face at a ratio of 1.
        const int ratio = qRound(image.devicePixelRatio());
        if (ratio > 1) {
            QImage single(FaceCatalogue::faceSize(), QImage::Format_RGB32);
            for (int y = 0; y < single.height(); ++y)
                for (int x = 0; x < single.width(); ++x)
                    single.setPixel(x, y, image.pixel(x * ratio, y * ratio));
            image = single;
        }
        image.setDevicePixelRatio(1);
        return image;
    }

private:
    Smiley m_smiley;
    FacePicture m_picture;
};

// Each text a draw can yield, once, in the order of its cases.
QStringList drawable(QString (*textOfCase)(int), int cases)
{
    QStringList texts;
    for (int k = 1; k <= cases; ++k)
        if (const QString text = textOfCase(k); !texts.contains(text))
            texts << text;
    return texts;
}

// Clears the flag of every pixel where face differs from first.
void markChanges(const QImage &face, const QImage &first, QVector<bool> &steady)
{
    for (int y = 0; y < face.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(face.constScanLine(y));
        const QRgb *firstRow = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        for (int x = 0; x < face.width(); ++x)
            if (row[x] != firstRow[x])
                steady[y * face.width() + x] = false;
    }
}

QVector<QPair<QPoint, QRgb>> steadyPixels(const QImage &face, const QVector<bool> &steady)
{
    QVector<QPair<QPoint, QRgb>> pixels;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (steady[y * face.width() + x])
                pixels.append({QPoint(x, y), face.pixel(x, y)});
    // A screen is mostly large areas of one colour. Taking the colours in turn, a pixel of each
    // before the next of any, turns a stray place away within the first few pixels.
    QMap<QRgb, QVector<QPair<QPoint, QRgb>>> byColour;
    for (const auto &pixel : pixels)
        byColour[pixel.second].append(pixel);
    pixels.clear();
    qsizetype longest = 0;
    for (const auto &ofColour : std::as_const(byColour))
        longest = std::max(longest, ofColour.size());
    for (qsizetype i = 0; i < longest; ++i)
        for (const auto &ofColour : std::as_const(byColour))
            if (i < ofColour.size())
                pixels.append(ofColour.at(i));
    return pixels;
}

} // namespace

QSize FaceCatalogue::faceSize()
{
    return FacePicture::boxRect().size();
}

QImage FaceCatalogue::compose(const Parts &parts)
{
    return Composer().compose(parts);
}

FaceCatalogue::FaceCatalogue()
{
    const QStringList eyes = drawable(&Module1::eyesCase, Module1::EyesCases);
    const QStringList noses = drawable(&Module1::noseCase, Module1::NoseCases);
    const QStringList mouths = drawable(&Module1::mouthCase, Module1::MouthCases);
    const QStringList codes = drawable(&Module1::colorCodeCase, Module1::ColorCodeCases);

    Composer composer;
    for (const QString &nose : noses) {
        QImage first;
        QVector<bool> steady;
        for (const QString &code : codes)
            for (const QString &eye : eyes)
                for (const QString &mouth : mouths) {
                    const Parts parts{eye, nose, mouth, code};
                    const QImage face = composer.compose(parts);
                    m_answers[key(face)] << parts.answer();
                    m_parts.insert(parts.answer(), parts);
                    ++m_faceCount;
                    if (first.isNull()) {
                        first = face;
                        steady.fill(true, face.width() * face.height());
                    }
                    markChanges(face, first, steady);
                }
        m_steady.append(steadyPixels(first, steady));
    }
}

size_t FaceCatalogue::key(const QImage &face)
{
    size_t seed = 0;
    for (int y = 0; y < face.height(); ++y)
        seed = qHashBits(face.constScanLine(y), size_t(face.width()) * sizeof(QRgb), seed);
    return seed;
}

QImage FaceCatalogue::sample(const QImage &shot, QPoint at, int scale)
{
    QImage face(faceSize(), QImage::Format_RGB32);
    for (int y = 0; y < face.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(face.scanLine(y));
        for (int x = 0; x < face.width(); ++x)
            row[x] = shot.pixel(at.x() + x * scale, at.y() + y * scale) | 0xff000000;
    }
    return face;
}

bool FaceCatalogue::fitsSteadyPixels(const QImage &shot, QPoint at, int scale) const
{
    const auto fits = [&](const QVector<QPair<QPoint, QRgb>> &pixels) {
        for (const auto &[point, colour] : pixels)
            if ((shot.pixel(at + point * scale) | 0xff000000) != colour)
                return false;
        return true;
    };
    return std::any_of(m_steady.begin(), m_steady.end(), fits);
}

// A hash names a face only with great likelihood; the face is composed again and every device
// pixel of the place compared with it.
bool FaceCatalogue::showsExactly(const QImage &shot, QPoint at, int scale, const QString &answer) const
{
    const QImage face = compose(m_parts.value(answer));
    for (int y = 0; y < face.height() * scale; ++y)
        for (int x = 0; x < face.width() * scale; ++x)
            if ((shot.pixel(at.x() + x, at.y() + y) | 0xff000000) != face.pixel(x / scale, y / scale))
                return false;
    return true;
}

QStringList FaceCatalogue::read(const QImage &shot, QPoint at, int scale) const
{
    const QRect place(at, faceSize() * scale);
    if (scale < 1 || !shot.rect().contains(place))
        return {};
    const auto found = m_answers.constFind(key(sample(shot, at, scale)));
    if (found == m_answers.constEnd())
        return {};
    QStringList answers;
    for (const QString &answer : *found)
        if (showsExactly(shot, at, scale, answer))
            answers << answer;
    return answers;
}

QVector<FaceCatalogue::Found> FaceCatalogue::locate(const QImage &shot, int scale) const
{
    QVector<Found> found;
    const QSize size = faceSize() * scale;
    for (int y = 0; y + size.height() <= shot.height(); ++y)
        for (int x = 0; x + size.width() <= shot.width(); ++x) {
            const QPoint at(x, y);
            if (!fitsSteadyPixels(shot, at, scale))
                continue;
            if (const QStringList answers = read(shot, at, scale); !answers.isEmpty())
                found.append({at, scale, answers});
        }
    return found;
}

QVector<QStringList> FaceCatalogue::lookalikes() const
{
    QVector<QStringList> groups;
    for (const QStringList &answers : m_answers)
        if (answers.size() > 1)
            groups << answers;
    std::sort(groups.begin(), groups.end(),
              [](const QStringList &a, const QStringList &b) { return a.first() < b.first(); });
    return groups;
}
