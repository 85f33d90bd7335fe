// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class RandomSource;
class Smiley;

// The four random draws of a smiley. Each draw re-seeds the source from the clock, takes one value
// r in [0, 1), turns it into a case k = floor(r * N) + 1 and writes the text of case k to its part.
class Module1
{
public:
    Module1(Smiley &smiley, RandomSource &random);

    void DrawEyes();
    void DrawNose();
    void DrawMouth();
    void DrawColorCode();
    // Eyes, nose, mouth, colour, in this order.
    void DrawSmiley();

    static constexpr int EyesCases = 17;
    static constexpr int NoseCases = 16;
    static constexpr int MouthCases = 13;
    static constexpr int ColorCodeCases = 11;

    // The text of case k, 1 to N.
    static QString eyesCase(int k);
    static QString noseCase(int k);
    static QString mouthCase(int k);
    static QString colorCodeCase(int k);

    // floor(r * n) + 1, held to 1..n even where r * n rounds up to n.
    static int caseFor(double r, int n);

private:
    int draw(int cases);

    Smiley &m_smiley;
    RandomSource &m_random;
};
