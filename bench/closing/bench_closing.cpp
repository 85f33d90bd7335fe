// SPDX-License-Identifier: GPL-3.0-or-later
// The time the closing animation takes on a real X server, against a reference measured in the
// same run: a bare window of the same outer size taken through the same number of plain steps,
// each one processing the pending events and resizing the window by one pixel.
#include "ClosingAnimation.h"
#include "Form1.h"
#include "MessageBox.h"
#include "Process.h"
#include "RandomSource.h"
#include "WidgetOuterSize.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Thrown instead of ending the process, so that the benchmark can run the animation again.
struct AnimationEnded
{
};

class CountingProcess : public Process
{
public:
    void processEvents() override
    {
        ++steps;
        Process::processEvents();
    }
    [[noreturn]] void exitNow(int) override { throw AnimationEnded{}; }

    int steps = 0;
};

void exposeOrDie(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the window was never shown\n");
        std::exit(1);
    }
}

struct Run
{
    qint64 nanoseconds;
    int steps;
    QSize outer;
};

Run closeForm1()
{
    DialogMessageBox messages;
    ClockRandom random;
    Form1 form(messages, random);
    form.show();
    exposeOrDie(&form);
    // Until the window manager has framed the window and said so.
    QTest::qWait(200);
    const QSize outer = form.frameGeometry().size();

    CountingProcess process;
    WidgetOuterSize size(form);
    ClosingAnimation closing(size, process);
    QElapsedTimer timer;
    timer.start();
    try {
        closing.run();
    } catch (const AnimationEnded &) {
    }
    return {timer.nsecsElapsed(), process.steps, outer};
}

qint64 shrinkBareWindow(const QSize &outer, int heightSteps, int widthSteps)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Mirthwick"));
    window.resize(outer);
    window.show();
    exposeOrDie(&window);
    QTest::qWait(200);
    // The same outer size as the game's window had.
    window.resize(window.size() + outer - window.frameGeometry().size());
    QTest::qWait(100);

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < heightSteps; ++i) {
        QCoreApplication::processEvents();
        window.resize(window.width(), std::max(window.height() - 1, 1));
    }
    for (int i = 0; i < widthSteps; ++i) {
        QCoreApplication::processEvents();
        window.resize(std::max(window.width() - 1, 1), window.height());
    }
    return timer.nsecsElapsed();
}

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    std::vector<qint64> closing, reference;
    int steps = 0;
    for (int i = 0; i < runs; ++i) {
        const Run run = closeForm1();
        steps = run.steps;
        // The height phase takes half the outer height in twips, at 15 twips a pixel.
        const int heightSteps = run.outer.height() * 15 / 2;
        closing.push_back(run.nanoseconds);
        reference.push_back(shrinkBareWindow(run.outer, heightSteps, run.steps - heightSteps));
    }
    const double c = median(closing) / 1e6, r = median(reference) / 1e6;
    std::printf("closing animation: %.1f ms for %d steps, plain resize steps: %.1f ms (medians of %d)\n",
                c, steps, r, runs);
    std::printf("ratio: closing animation time %.3f (target <= 1.50)\n", c / r);
    return 0;
}
