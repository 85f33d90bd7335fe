// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form1.h"
#include "MessageBox.h"
#include "RandomSource.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <deque>
#include <functional>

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

// Records every message instead of waiting for a player; `onShow` lets a test look at the game
// while a box would be open.
class MessageRecorder : public MessageBox
{
public:
    void show(QWidget *, const QString &text) override
    {
        texts << text;
        if (onShow)
            onShow(text);
    }

    QStringList texts;
    std::function<void(const QString &)> onShow;
};

// The main window shown and active, over a message recorder and a scripted random source: the
// window as a keyboard player or a screen reader finds it.
struct ActiveForm1
{
    ActiveForm1() : form(messages, random) {}

    // Shows the window and waits until it is the active one; false if it never became so.
    bool activate()
    {
        form.show();
        QApplication::setActiveWindow(&form);
        return QTest::qWaitForWindowActive(&form);
    }

    MessageRecorder messages;
    ScriptedRandom random;
    Form1 form;
};
