// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the skinned button's hover against a stock push button of the same size, measured
// side by side in one run:
//   - one pointer move over the skinned button, which repaints all nine pieces of its skin and
//     puts them on screen;
//   - one tick of its 10 ms leave test with the pointer still inside, which paints nothing;
//   - the repaint of a hovered stock QPushButton, the reference.
// Each is timed in alternating rounds and the median round is kept, so a busy moment of the
// machine touches all three alike.
#include "xpcmdbutton.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 31;
constexpr int PerRound = 400;

double nanosecondsPerCall(const std::function<void(int)> &call)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < PerRound; ++i)
        call(i);
    return double(clock.nsecsElapsed()) / PerRound;
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(8.25);

    QWidget window;
    window.setFont(font);
    window.resize(200, 60);
    auto *skinned = new xpcmdbutton(&window);
    skinned->setGeometry(10, 10, 73, 17);
    skinned->setFont(std::make_shared<QFont>(font));
    skinned->setCaption(QStringLiteral("Verifier"));
    auto *stock = new QPushButton(QStringLiteral("Verifier"), &window);
    stock->setGeometry(110, 10, 73, 17);
    stock->setAttribute(Qt::WA_Hover);
    stock->setAttribute(Qt::WA_UnderMouse);
    window.show();
    // On a real display the window manager places the window first; the pointer is put on the
    // button only once the window stands where it will stay.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 500 || !window.windowHandle()->isExposed()) {
        app.processEvents();
        QThread::msleep(10);
        if (settling.elapsed() > 5000)
            break;
    }

    // The pointer rests on the skinned button, so its leave test finds it inside.
    QCursor::setPos(skinned->mapToGlobal(QPoint(36, 8)));
    for (int i = 0; i < 20 && QCursor::pos() != skinned->mapToGlobal(QPoint(36, 8)); ++i) {
        app.processEvents();
        QThread::msleep(10);
    }

    const auto move = [&](int i) {
        const QPointF at(30 + i % 8, 8);
        QMouseEvent event(QEvent::MouseMove, at, skinned->mapToGlobal(at), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(skinned, &event);
        app.processEvents();
    };
    const auto tick = [&](int) { skinned->Timer1_Timer(); };
    const auto stockRepaint = [&](int) {
        stock->update();
        app.processEvents();
    };

    for (int i = 0; i < PerRound; ++i) {
        move(i);
        tick(i);
        stockRepaint(i);
    }
    std::vector<double> moves, ticks, stocks;
    for (int round = 0; round < Rounds; ++round) {
        moves.push_back(nanosecondsPerCall(move));
        ticks.push_back(nanosecondsPerCall(tick));
        stocks.push_back(nanosecondsPerCall(stockRepaint));
    }
    if (skinned->paintedCell() != xpcmdbutton::Hover) {
        std::fprintf(stderr, "hover_bench: the moves did not paint the hover look\n");
        return 1;
    }

    const double m = median(moves), t = median(ticks), s = median(stocks);
    std::printf("hover move %.2f us, leave-test tick %.3f us, stock hover repaint %.2f us\n",
                m / 1000, t / 1000, s / 1000);
    std::printf("ratio: hover-move/stock-repaint %.3f (target <= 1)\n", m / s);
    std::printf("ratio: leave-tick/hover-move %.4f (target <= 0.05)\n", t / m);
    return 0;
}
