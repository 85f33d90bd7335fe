// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RandomSource.h"

#include <deque>

// Hands out the values a test scripts, one per draw, and nothing else.
class ScriptedRandom : public RandomSource
{
public:
    void reseed() override { ++reseeds; }
    double next() override
    {
        if (values.empty())
            return 0.0;
        const double r = values.front();
        values.pop_front();
        return r;
    }
    // The value that makes a draw with n cases come out as case k.
    static double forCase(int k, int n) { return (k - 0.5) / n; }

    std::deque<double> values;
    int reseeds = 0;
};
