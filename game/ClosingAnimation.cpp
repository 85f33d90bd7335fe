// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClosingAnimation.h"

#include "OuterSize.h"
#include "Process.h"

ClosingAnimation::ClosingAnimation(OuterSize &window, Process &process, QObject *parent)
    : QObject(parent), m_window(window), m_process(process)
{
}

// Why the animation does not run inside the close event: while a widget is handling its close
// event, Qt takes any further close request, from the close box or from "Fermer", as already
// granted and destroys the native window, which would cut the animation short. Refusing the
// close and starting right after it keeps every later request coming back here, to be refused
// in its turn.
void ClosingAnimation::unload(bool &cancel)
{
    cancel = true;
    if (m_running)
        return;
    m_running = true;
    emit started();
    QMetaObject::invokeMethod(this, &ClosingAnimation::run, Qt::QueuedConnection);
}

void ClosingAnimation::run()
{
    m_running = true;
    shrink(&OuterSize::height, &OuterSize::setHeight);
    m_window.setHeight(FlatHeight);
    shrink(&OuterSize::width, &OuterSize::setWidth);
    m_process.exitNow(0);
}

// Every size is read from the window at the moment it is used: the window system may have
// rounded the last one to whole pixels or refused it, and the events let through may have
// changed it. Returns once the side has gone or the steps have run out; after the width, the
// process ends right away.
void ClosingAnimation::shrink(int (OuterSize::*side)() const, void (OuterSize::*setSide)(int))
{
    const int steps = (m_window.*side)() / 2;
    for (int i = 1; i <= steps; ++i) {
        m_process.processEvents();
        (m_window.*setSide)((m_window.*side)() - Step);
        if ((m_window.*side)() <= Gone)
            return;
    }
}
