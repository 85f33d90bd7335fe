// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClosingAnimation.h"
#include "GuideOpener.h"
#include "InputBlocker.h"
#include "RecordKeeper.h"
#include "ScoresOpener.h"
#include "WidgetOuterSize.h"

class Form1;
class MessageBox;
class Process;
class SettingsStore;

// The parts that answer the main window's notifications, and their connections to it. The program
// builds one around its window; the tests build one around theirs with recorders in place of the
// services, so what they check is the program's own wiring and not a copy of it. It must be
// destroyed before the window.
class Wiring
{
public:
    // What the parts stand on. The program hands in the real services; a test hands in a message
    // recorder, a process whose end it watches and a store in a folder of its own.
    struct Services
    {
        MessageBox &messages;
        Process &process;
        SettingsStore &store;
    };

    Wiring(Form1 &form1, const Services &services);

    RecordKeeper &record() { return m_record; }
    ScoresOpener &scores() { return m_scores; }
    GuideOpener &guide() { return m_guide; }

private:
    WidgetOuterSize m_form1Size;
    ClosingAnimation m_closing;
    InputBlocker m_form1Input;
    RecordKeeper m_record;
    ScoresOpener m_scores;
    GuideOpener m_guide;
};
