// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QVector>

// Every face a game can ask about, composed by the game's own face picture from the game's own
// pictures, and a way to tell which answer a screenshot of the face stands for. Faces are matched
// pixel for pixel, so the catalogue follows the art wherever it changes; where two answers show
// the very same pixels (a mask hides the eyes, say), both are given.
class FaceCatalogue
{
public:
    struct Parts
    {
        QString eyes, nose, mouth, code;
        QString answer() const { return eyes + nose + mouth + code; }
    };

    struct Found
    {
        QPoint at;
        int scale = 1;
        QStringList answers;
    };

    // Composes every face that the draws can yield.
    FaceCatalogue();

    // The face picture box, in logical pixels.
    static QSize faceSize();
    // The face as the game shows it once a smiley with these parts has been drawn, at a pixel
    // ratio of 1.
    static QImage compose(const Parts &parts);

    int faceCount() const { return m_faceCount; }

    // The answers whose face lies at `at` in `shot`, drawn `scale` device pixels to the logical
    // pixel; empty when no face of the game is there.
    QStringList read(const QImage &shot, QPoint at, int scale) const;
    // Every place in `shot` where a face of the game is shown at `scale`.
    QVector<Found> locate(const QImage &shot, int scale) const;

    // The groups of two or more answers that show the same face.
    QVector<QStringList> lookalikes() const;

private:
    static size_t key(const QImage &face);
    static QImage sample(const QImage &shot, QPoint at, int scale);
    bool showsExactly(const QImage &shot, QPoint at, int scale, const QString &answer) const;
    bool fitsSteadyPixels(const QImage &shot, QPoint at, int scale) const;

    QHash<size_t, QStringList> m_answers;
    QHash<QString, Parts> m_parts;
    // For each head, the pixels that every face with that head shows alike, the head's outline
    // and marks first: a place that differs from every head in one of them is no face, whatever
    // the rest shows, and most places of a screen fail at the first pixel.
    QVector<QVector<QPair<QPoint, QRgb>>> m_steady;
    int m_faceCount = 0;
};
