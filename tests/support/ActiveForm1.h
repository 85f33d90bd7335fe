// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form1.h"
#include "MessageRecorder.h"
#include "ScriptedRandom.h"

#include <QApplication>
#include <QTest>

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
