// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wiring.h"

#include "Form1.h"

Wiring::Wiring(Form1 &form1, const Services &services)
    : m_form1Size(form1),
      m_closing(m_form1Size, services.process),
      m_form1Input(form1),
      m_record(services.store, services.messages, &form1),
      m_scores(services.store, &form1),
      m_guide(&form1)
{
    QObject::connect(&form1, &Form1::quitRequested, &form1, &Form1::close);

    // "Fermer" and the close box both unload the window: the window shrinks away, and then the
    // program ends with status 0.
    QObject::connect(&form1, &Form1::unloading, &m_closing, &ClosingAnimation::unload);
    // From the first request on, keys and clicks no longer reach the shrinking window: thirty
    // presses of Return would otherwise play a whole game in it, verdicts and record included.
    QObject::connect(&m_closing, &ClosingAnimation::started, &m_form1Input, &InputBlocker::block);

    // The best record: read when the window loads, updated after every game; the scores window
    // reads the store on its own.
    QObject::connect(&form1, &Form1::loaded, &m_record, &RecordKeeper::LoadBestRecord);
    QObject::connect(&form1, &Form1::GameFinished, &m_record, &RecordKeeper::UpdateBestRecord);
    QObject::connect(&form1, &Form1::scoresRequested, &m_scores, &ScoresOpener::open);

    // F1: the guide is built the first time it is asked for, never at start.
    QObject::connect(&form1, &Form1::guideRequested, &m_guide, &GuideOpener::open);
}
