// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

// The game's source of chance: re-seeded from the clock before every draw, then one value.
class RandomSource
{
public:
    RandomSource() = default;
    Q_DISABLE_COPY_MOVE(RandomSource)
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

// Mixes each clock reading into the generator's state instead of replacing the state: the four
// draws of one smiley usually share one clock reading, and replacing the state would make them
// all come out equal.
class ClockRandom : public RandomSource
{
public:
    using Clock = std::function<quint64()>;
    // Defaults to the system clock in nanoseconds.
    explicit ClockRandom(Clock clock = {});

    void reseed() override;
    double next() override;

private:
    Clock m_clock;
    quint64 m_state;
};
