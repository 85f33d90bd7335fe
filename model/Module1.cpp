// SPDX-License-Identifier: GPL-3.0-or-later
#include "Module1.h"

#include "RandomSource.h"
#include "Smiley.h"

#include <algorithm>
#include <cmath>

namespace {

// Some values appear twice or three times: that is how they come out more often.
constexpr const char *Eyes[Module1::EyesCases] = {
    ":", ";", "{", "'", "8", "<", ">", "|", "B", "[", "%", "%", "]", "{", "}", "O", "(",
};
// The first four noses stand three times each, so each fills 3 of the 16 cases; the other four
// fill one each.
constexpr const char *Noses[Module1::NoseCases] = {
    "-", "o", "O", "=", "-", "o", "O", "=", "-", "o", "O", "=", "$", "*", "#", "!",
};
constexpr const char *Mouths[Module1::MouthCases] = {
    ")", "(", "D", "|", "o", "O", "x", "X", "p", "p", "/", "\\", "*",
};

QString lookUp(const char *const *table, int cases, int k)
{
    // Cases count from 1 and the array from 0, so case 1 reads table[0]. A case outside the range
    // gives empty text instead of a read past the table.
    return k >= 1 && k <= cases ? QString::fromLatin1(table[k - 1]) : QString();
}

} // namespace

Module1::Module1(Smiley &smiley, RandomSource &random) : m_smiley(smiley), m_random(random) { }

QString Module1::eyesCase(int k) { return lookUp(Eyes, EyesCases, k); }
QString Module1::noseCase(int k) { return lookUp(Noses, NoseCases, k); }
QString Module1::mouthCase(int k) { return lookUp(Mouths, MouthCases, k); }

QString Module1::colorCodeCase(int k)
{
    // Cases 1 to 10 are the digits 0 to 9; the last one is no digit at all (a yellow face).
    if (k >= 1 && k < ColorCodeCases)
        return QString::number(k - 1);
    // Case 1 gives "0" and case 10 gives "9"; case 11, like a case out of range, gives empty text.
    return QString();
}

int Module1::caseFor(double r, int n)
{
    // With n = 16, r = 0.5 gives 8 + 1 = 9, and r = 0 gives case 1.
    const int k = int(std::floor(r * n)) + 1;
    return std::clamp(k, 1, n);
}

int Module1::draw(int cases)
{
    m_random.reseed();
    return caseFor(m_random.next(), cases);
}

void Module1::DrawEyes() { m_smiley.setEyes(eyesCase(draw(EyesCases))); }
void Module1::DrawNose() { m_smiley.setNose(noseCase(draw(NoseCases))); }
void Module1::DrawMouth() { m_smiley.setMouth(mouthCase(draw(MouthCases))); }
void Module1::DrawColorCode() { m_smiley.setColorCode(colorCodeCase(draw(ColorCodeCases))); }

void Module1::DrawSmiley()
{
    // Each setter goes through its own text field, so between these calls the answer can mix new
    // parts with old ones: after the first, new eyes stand with the previous nose. Read it only
    // after the last draw.
    DrawEyes();
    DrawNose();
    DrawMouth();
    DrawColorCode();
}
