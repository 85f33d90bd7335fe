// SPDX-License-Identifier: GPL-3.0-or-later
#include "RetainedScrollStyle.h"

#include "ProcessThreads.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

namespace {

QStyleOptionSlider barOption(const QScrollBar &bar, int height, int value)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.rect = QRect(0, 0, 16, height);
    option.orientation = Qt::Vertical;
    option.minimum = 0;
    option.maximum = 1000;
    option.pageStep = 100;
    option.singleStep = 10;
    option.sliderPosition = value;
    option.sliderValue = value;
    option.subControls = QStyle::SC_All;
    return option;
}

// The bar as `style` paints it on an image of its own at `ratio`, filled with `background` first.
QImage painted(const QStyle &style, const QStyleOptionSlider &option, const QWidget &bar,
               qreal ratio, const QColor &background)
{
    QImage image((QSizeF(option.rect.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    return image;
}

} // namespace

class TestRetainedScrollStyle : public QObject
{
    Q_OBJECT

private slots:
    // First, before anything else in the process has painted and started the pool's threads.
    void startsNoPaintingThreads();
    void paintsTheStylesPixels_data();
    void paintsTheStylesPixels();
    void paintsAKeptLookAgain();
};

void TestRetainedScrollStyle::startsNoPaintingThreads()
{
    QScrollBar bar;
    RetainedScrollStyle retained;
    const int before = processThreads();
    // Bars of a screen high at every ratio, the handle at either end and between bands.
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
        for (const int value : {0, 470, 1000})
            painted(retained, barOption(bar, 1400, value), bar, ratio, Qt::white);
    QCOMPARE(processThreads(), before);
    const QStyleOptionSlider option = barOption(bar, 1400, 500);
    // The style it stands for starts them for a bar this tall: the count above could grow.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    painted(*plain, option, bar, 2, Qt::white);
    QVERIFY(processThreads() > before);
}

void TestRetainedScrollStyle::paintsTheStylesPixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("value");
    // Bands of whole screen lines at every ratio, the handle at the top, astride a band's edge
    // and at the bottom, and a bar shorter than one band.
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
        for (const int height : {40, 739})
            for (const int value : {0, 470, 1000})
                QTest::addRow("x%g, %d high, at %d", ratio, height, value) << ratio << height << value;
}

void TestRetainedScrollStyle::paintsTheStylesPixels()
{
    QFETCH(qreal, ratio);
    QFETCH(int, height);
    QFETCH(int, value);
    QScrollBar bar;
    const QStyleOptionSlider option = barOption(bar, height, value);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    RetainedScrollStyle retained;
    // Under the kept picture nothing shows through: the magenta is all painted over.
    const QImage got = painted(retained, option, bar, ratio, Qt::magenta);
    const QImage expected =
        painted(*plain, option, bar, ratio, bar.palette().color(QPalette::Window));
    QCOMPARE(got, expected);
}

void TestRetainedScrollStyle::paintsAKeptLookAgain()
{
    QScrollBar bar;
    RetainedScrollStyle retained;
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    const QStyleOptionSlider top = barOption(bar, 300, 0);
    const QStyleOptionSlider bottom = barOption(bar, 300, 1000);
    const QImage first = painted(retained, top, bar, 1, Qt::magenta);
    painted(retained, bottom, bar, 1, Qt::magenta);
    QCOMPARE(painted(retained, top, bar, 1, Qt::cyan), first);
    QCOMPARE(first, painted(*plain, top, bar, 1, bar.palette().color(QPalette::Window)));
}

QTEST_MAIN(TestRetainedScrollStyle)
#include "test_retainedscrollstyle.moc"
