// SPDX-License-Identifier: GPL-3.0-or-later
// How far from its whole second each tick of Timer1 lands after "Démarrer", on the real main
// window in a real event loop, against the clock the game had before: Qt's default repeating
// timer of 1000 ms, started at the same moment in the same loop.
#include "Form1.h"
#include "MessageBox.h"
#include "RandomSource.h"
#include "xpcmdbutton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class NoMessages : public MessageBox
{
public:
    void show(QWidget *, const QString &) override { }
};

constexpr int Runs = 3;
constexpr int Ticks = 5;

// Milliseconds from the click on "Démarrer" to each tick, for the game's clock and the reference.
struct Run
{
    std::vector<double> game, reference;
};

Run startAndWatch()
{
    NoMessages messages;
    ClockRandom random;
    Form1 form(messages, random);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was never shown\n");
        std::exit(1);
    }
    // A start at another moment of the second each run: Qt's coarse timer rounds its wake-ups.
    QTest::qWait(100 + QRandomGenerator::global()->bounded(1000));

    Run run;
    QElapsedTimer since;
    QTimer reference;
    reference.setInterval(1000);
    QEventLoop loop;
    auto note = [&](std::vector<double> &ticks) {
        ticks.push_back(since.nsecsElapsed() / 1e6);
        if (run.game.size() >= Ticks && run.reference.size() >= Ticks)
            loop.quit();
    };
    QObject::connect(&form.clock(), &PeriodicTimer::timeout, [&] { note(run.game); });
    QObject::connect(&reference, &QTimer::timeout, [&] { note(run.reference); });
    xpcmdbutton *start = form.button(1);
    since.start();
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    reference.start();
    if (!form.clock().isActive()) {
        std::fprintf(stderr, "the click on Démarrer did not start the clock\n");
        std::exit(1);
    }
    loop.exec();
    return run;
}

double worstError(const std::vector<double> &ticks)
{
    double worst = 0;
    for (size_t i = 0; i < Ticks; ++i)
        worst = std::max(worst, std::abs(ticks[i] - 1000.0 * double(i + 1)));
    return worst;
}

void print(const char *name, const std::vector<double> &ticks)
{
    std::printf("  %-22s", name);
    for (size_t i = 0; i < Ticks; ++i)
        std::printf(" %8.1f", ticks[i]);
    std::printf("   worst %5.1f ms off\n", worstError(ticks));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    double game = 0, reference = 0;
    for (int i = 1; i <= Runs; ++i) {
        const Run run = startAndWatch();
        std::printf("run %d, ms from the click on Démarrer to each tick:\n", i);
        print("Timer1", run.game);
        print("Qt's default timer", run.reference);
        game = std::max(game, worstError(run.game));
        reference = std::max(reference, worstError(run.reference));
    }
    std::printf("Timer1's worst tick: %.1f ms from its whole second (limit 20 ms); "
                "Qt's default timer's: %.1f ms\n",
                game, reference);
    std::printf("ratio: worst tick error, Timer1 against Qt's default timer %.2f (target <= 0.40)\n",
                game / std::max(reference, 0.1));
    return 0;
}
