// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClosingAnimation.h"
#include "OuterSize.h"
#include "Process.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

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

// Thrown by the test's end of the process, where the animation was called straight from the test:
// the animation must not go on after it, and the test must live on to look at what happened. An
// exception must not cross Qt's event dispatch, so where the animation runs from the event loop,
// the end is a real one, in a child process (see inAChild).
struct ProcessEnded
{
    int status;
};

class RecordingProcess : public Process
{
public:
    explicit RecordingProcess(Trace &trace) : m_trace(trace) {}

    // Lets the calls posted meanwhile through, as the real pump does.
    void processEvents() override
    {
        m_trace.calls += QLatin1Char('p');
        ++pumps;
        if (onPump)
            onPump(pumps);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    [[noreturn]] void exitNow(int status) override
    {
        m_trace.calls += QLatin1Char('x');
        if (onExit)
            onExit(status);
        throw ProcessEnded{status};
    }

    int pumps = 0;
    std::function<void(int)> onPump;
    // Where set, the end of the process: it must not return.
    std::function<void(int)> onExit;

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

// Runs `scenario` in a child copy of this process and gives what it wrote to the pipe it is handed
// before it ended, and its exit status.
struct ChildEnd
{
    int status = -1;
    QByteArray report;
};

ChildEnd inAChild(const std::function<void(int)> &scenario)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        scenario(pipeEnds[1]);
        ::_exit(99);
    }
    ::close(pipeEnds[1]);
    ChildEnd end;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        end.report.append(buffer, int(got));
    ::close(pipeEnds[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        end.status = WEXITSTATUS(status);
    return end;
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

    // The animation starts from the event loop and ends the process: in a child, which reports
    // what it saw at its end. A second start would run inside the first one's steps, where the
    // pending calls are let through, and end the process with other calls made.
    const ChildEnd end = inAChild([&](int report) {
        process.onExit = [&](int status) {
            QStringList seen;
            for (bool cancel : refused)
                seen << (cancel ? QStringLiteral("refused") : QStringLiteral("granted"));
            const QByteArray text = QStringLiteral("%1\n%2\n%3\n%4")
                                        .arg(status).arg(startedAt, seen.join(u' '), trace.calls)
                                        .toUtf8();
            ssize_t written = 0;
            while (written < text.size()) {
                const ssize_t n = ::write(report, text.constData() + written, size_t(text.size() - written));
                if (n <= 0)
                    break;
                written += n;
            }
            ::_exit(0);
        };
        for (int delivery = 0; delivery < 2; ++delivery)
            QCoreApplication::sendPostedEvents(&closing, QEvent::MetaCall);
        // Came back without an end.
        ::_exit(98);
    });
    QCOMPARE(end.status, 0);
    const QList<QByteArray> lines = end.report.split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QByteArray("0"));
    QCOMPARE(lines.at(1), QByteArray("s"));
    QCOMPARE(lines.at(2), QByteArray("refused refused refused refused"));
    QCOMPARE(QString::fromUtf8(lines.at(3)), shape(314, 185));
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
