// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClosingAnimation.h"
#include "OuterSize.h"
#include "Process.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// What the animation did, one letter per call: p for processing the pending events, h and w for
// setting the height and the width, x for the end of the process. The sizes asked for are kept
// beside it.
struct Trace
{
    QString calls;
    QList<int> heightsAsked;
};

// A window system of the test's making. It keeps the outer size in twips, rounds what it is asked
// for to its grid (15 for whole pixels) and never goes below its minimum.
class FakeWindow : public OuterSize
{
public:
    FakeWindow(Trace &trace, int height, int width) : m_trace(trace), h(height), w(width) {}

    int height() const override { return h; }
    int width() const override { return w; }
    void setHeight(int twips) override
    {
        m_trace.calls += QLatin1Char('h');
        m_trace.heightsAsked << twips;
        h = apply(twips, minHeight);
    }
    void setWidth(int twips) override
    {
        m_trace.calls += QLatin1Char('w');
        w = apply(twips, minWidth);
    }

private:
    int apply(int twips, int minimum) const
    {
        const int onGrid = twips >= 0 ? (twips + grid / 2) / grid * grid : 0;
        return std::max(onGrid, minimum);
    }

    Trace &m_trace;

public:
    int h, w;
    int minHeight = 0, minWidth = 0;
    int grid = 1;
};

// Thrown by the test's end of the process: the animation must not go on after it, and the test
// must live on to look at what happened.
struct ProcessEnded
{
    int status;
};

class RecordingProcess : public Process
{
public:
    explicit RecordingProcess(Trace &trace) : m_trace(trace) {}

    void processEvents() override
    {
        m_trace.calls += QLatin1Char('p');
        ++pumps;
        if (onPump)
            onPump(pumps);
    }
    [[noreturn]] void exitNow(int status) override
    {
        m_trace.calls += QLatin1Char('x');
        throw ProcessEnded{status};
    }

    int pumps = 0;
    std::function<void(int)> onPump;

private:
    Trace &m_trace;
};

// Runs the animation to the end of the process and gives the exit status, or -1 if it came back.
int runToTheEnd(ClosingAnimation &closing)
{
    try {
        closing.run();
    } catch (const ProcessEnded &ended) {
        return ended.status;
    }
    return -1;
}

// The calls of an animation whose height phase took `heightSteps` steps and whose width phase
// took `widthSteps`: a step processes the events and then sets the side; the height is set once
// more, to flatten the window, between the two phases.
QString shape(int heightSteps, int widthSteps)
{
    return QStringLiteral("ph").repeated(heightSteps) + QLatin1Char('h')
        + QStringLiteral("pw").repeated(widthSteps) + QLatin1Char('x');
}

} // namespace

class TestClosingAnimation : public QObject
{
    Q_OBJECT
private slots:
    void phases_data();
    void phases();
    void everySizeIsReadWhenUsed();
    void closeRequestsStartOneAnimation();
    void stepCountIsTakenAtThePhaseStart();
};

void TestClosingAnimation::phases_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("minHeight");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("heightSteps");
    QTest::addColumn<int>("widthSteps");
    QTest::addColumn<int>("flatHeight");
    QTest::addColumn<int>("lastWidth");

    // The main window with decorations: 210 pixels high, 124 wide.
    // Shrinking freely, the height is gone after 314 steps (3150 - 3140 = 10) and the width after
    // 185 (1860 - 1850 = 10).
    QTest::newRow("shrinks freely") << 3150 << 1860 << 0 << 0 << 1 << 314 << 185 << 30 << 10;
    // 31 - 20 = 11 is not greater than 11: the height is gone; so is the width at 21 - 10.
    QTest::newRow("gone at exactly 11") << 31 << 21 << 0 << 0 << 1 << 2 << 1 << 30 << 11;
    QTest::newRow("one step to nothing") << 12 << 3 << 0 << 0 << 1 << 1 << 1 << 30 << 0;
    // Below 2 twips, half the side is below one step: neither phase runs a step.
    QTest::newRow("too small for a step") << 1 << 1 << 0 << 0 << 1 << 0 << 0 << 30 << 1;
    // A window system that keeps a caption bar's height and a minimum width: every one of the
    // floor(3150 / 2) and floor(1860 / 2) steps runs, and the flattening is held at the minimum.
    QTest::newRow("keeps a minimum") << 3150 << 1860 << 405 << 1680 << 1 << 1575 << 930 << 405 << 1680;
    QTest::newRow("keeps a minimum, odd sizes") << 3151 << 1861 << 405 << 1680 << 1 << 1575 << 930 << 405 << 1680;
    // Whole pixels: asking for 10 twips less rounds to one pixel less, so each step takes 15.
    // 3150 - 210 * 15 = 0 and 1860 - 124 * 15 = 0.
    QTest::newRow("whole pixels, freely") << 3150 << 1860 << 0 << 0 << 15 << 210 << 124 << 30 << 0;
    // As on X11 with openbox: a client area of one pixel under a caption of 21 and a border each
    // side. The window stops shrinking long before the steps run out.
    QTest::newRow("whole pixels, with a minimum") << 3015 << 1860 << 330 << 45 << 15 << 1507 << 930 << 330 << 45;
}

void TestClosingAnimation::phases()
{
    QFETCH(int, height);
    QFETCH(int, width);
    QFETCH(int, minHeight);
    QFETCH(int, minWidth);
    QFETCH(int, grid);
    QFETCH(int, heightSteps);
    QFETCH(int, widthSteps);
    QFETCH(int, flatHeight);
    QFETCH(int, lastWidth);

    Trace trace;
    FakeWindow window(trace, height, width);
    window.minHeight = minHeight;
    window.minWidth = minWidth;
    window.grid = grid;
    RecordingProcess process(trace);
    ClosingAnimation closing(window, process);

    int heightAtWidthPhase = -1;
    process.onPump = [&](int pump) {
        if (pump == heightSteps + 1)
            heightAtWidthPhase = window.h;
    };

    QCOMPARE(runToTheEnd(closing), 0);
    QCOMPARE(trace.calls, shape(heightSteps, widthSteps));
    QCOMPARE(trace.heightsAsked.last(), 30);
    QCOMPARE(window.h, flatHeight);
    QCOMPARE(window.w, lastWidth);
    if (widthSteps > 0)
        QCOMPARE(heightAtWidthPhase, flatHeight);
}

// The window system or another handler may change the size while the events are processed; each
// step starts from the size the window has then, not from a count kept by the animation.
void TestClosingAnimation::everySizeIsReadWhenUsed()
{
    Trace trace;
    FakeWindow window(trace, 3150, 1860);
    RecordingProcess process(trace);
    ClosingAnimation closing(window, process);
    int widthPhaseStart = 0;
    process.onPump = [&](int pump) {
        if (pump == 1)
            window.h = 105;
        if (window.h == 30 && widthPhaseStart == 0) {
            widthPhaseStart = pump;
            window.w = 50;
        }
    };

    QCOMPARE(runToTheEnd(closing), 0);
    // 105 - 10 * 10 = 5, then 50 - 4 * 10 = 10.
    QCOMPARE(trace.calls, shape(10, 4));
    QCOMPARE(trace.heightsAsked.first(), 95);
    QCOMPARE(widthPhaseStart, 11);
    QCOMPARE(window.w, 10);
}

// Every close request is refused, so that the window stays up while it shrinks. The first one
// starts the animation once its close event has been handled; the close box or "Fermer" again,
// before the start or between two steps, starts nothing more.
void TestClosingAnimation::closeRequestsStartOneAnimation()
{
    Trace trace;
    FakeWindow window(trace, 3150, 1860);
    RecordingProcess process(trace);
    ClosingAnimation closing(window, process);
    // Told at once, before the animation's own start: input must stop with the first request.
    QString startedAt;
    connect(&closing, &ClosingAnimation::started,
            [&] { startedAt += QLatin1Char('s') + trace.calls; });
    QList<bool> refused;
    auto request = [&] {
        bool cancel = false;
        closing.unload(cancel);
        refused << cancel;
    };
    process.onPump = [&](int pump) {
        if (pump == 3 || pump == 320)
            request();
    };

    QVERIFY(!closing.isRunning());
    request();
    QVERIFY(closing.isRunning());
    QCOMPARE(trace.calls, QString());
    QCOMPARE(startedAt, QStringLiteral("s"));
    request();

    int ends = 0;
    for (int delivery = 0; delivery < 2; ++delivery) {
        try {
            QCoreApplication::sendPostedEvents(&closing, QEvent::MetaCall);
        } catch (const ProcessEnded &ended) {
            QCOMPARE(ended.status, 0);
            ++ends;
        }
    }
    QCOMPARE(ends, 1);
    QCOMPARE(startedAt, QStringLiteral("s"));
    QCOMPARE(refused, QList<bool>({true, true, true, true}));
    QCOMPARE(trace.calls, shape(314, 185));
}

// The number of steps is taken from the size at the start of each phase: a handler that keeps the
// window tall between the steps neither lengthens nor shortens the phase.
void TestClosingAnimation::stepCountIsTakenAtThePhaseStart()
{
    Trace trace;
    FakeWindow window(trace, 3150, 1860);
    window.minHeight = 405;
    window.minWidth = 1680;
    RecordingProcess process(trace);
    ClosingAnimation closing(window, process);
    int handled = 0;
    process.onPump = [&](int) {
        // A handler that resizes the window back up, as a layout that wakes up might.
        window.h = std::max(window.h, 2000);
        ++handled;
    };

    QCOMPARE(runToTheEnd(closing), 0);
    QCOMPARE(trace.calls, shape(1575, 930));
    QCOMPARE(handled, 1575 + 930);
    QCOMPARE(trace.calls.count(QLatin1Char('x')), 1);
}

QTEST_GUILESS_MAIN(TestClosingAnimation)
#include "test_closinganimation.moc"
