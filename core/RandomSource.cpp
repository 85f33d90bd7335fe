// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

#include <chrono>

namespace {

// SplitMix64: one step of a well-mixed 64-bit sequence.
quint64 splitMix(quint64 &state)
{
    state += 0x9E3779B97F4A7C15ull;
    quint64 z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

quint64 systemNanoseconds()
{
    return quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count());
}

} // namespace

ClockRandom::ClockRandom(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(systemNanoseconds)), m_state(0)
{
}

void ClockRandom::reseed()
{
    quint64 mixed = m_state ^ m_clock();
    m_state = splitMix(mixed);
}

double ClockRandom::next()
{
    // The top 53 bits make a double in [0, 1) that never rounds up to 1.
    return double(splitMix(m_state) >> 11) * 0x1.0p-53;
}
