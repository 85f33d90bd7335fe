// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label.h"
#include "xpcmdbutton.h"
#include "xpgroupbox.h"

#include <QSet>
#include <QtTest>

// The controls on a screen of two device pixels to the logical one: the pictures scale by
// whole pixels, with no smoothing, so the skin and the frame stay crisp.
class TestHighDpi : public QObject
{
    Q_OBJECT
private slots:
    void buttonIsDrawnInDevicePixels();
    void frameIsDrawnInDevicePixels();
};

namespace {

QSet<QRgb> colours(const QImage &image)
{
    QSet<QRgb> set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            set.insert(image.pixel(x, y));
    return set;
}

} // namespace

void TestHighDpi::buttonIsDrawnInDevicePixels()
{
    QWidget window;
    auto *button = new xpcmdbutton(&window);
    button->setGeometry(10, 10, 73, 17);
    button->setCaption(QString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(button->devicePixelRatioF(), 2.0);
    QCOMPARE(button->surface().image().size(), QSize(146, 34));
    // The window's lone button has taken the focus; its dotted rectangle is no part of the skin.
    button->clearFocus();

    QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(146, 34));
    image.setDevicePixelRatio(1);
    const QImage cell = button->skinSheet().GraphicCell(xpcmdbutton::Normal);
    QVERIFY(colours(cell).contains(colours(image)));
    // A corner is its 3 x 3 pixels, each twice as wide and high: never stretched, never blurred.
    const QImage corner = cell.copy(0, 0, 3, 3).scaled(6, 6);
    QCOMPARE(image.copy(0, 0, 6, 6), corner.convertToFormat(QImage::Format_RGB32));
}

void TestHighDpi::frameIsDrawnInDevicePixels()
{
    QWidget window;
    auto *box = new xpgroupbox(&window);
    box->setGeometry(8, 0, 105, 153);
    box->setCaption(QString());
    box->setBackColor(0x00FFFFFF);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box->surface().image().size(), QSize(210, 306));

    const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(210, 306));
    const QSet<QRgb> allowed = {qRgb(208, 208, 191), qRgb(211, 211, 197), qRgb(255, 255, 255)};
    QVERIFY(allowed.contains(colours(image)));
    const int T = box->findChild<Label *>(QStringLiteral("lbl"))->height() / 2;
    for (int x = 6; x < 204; ++x) {
        QCOMPARE(image.pixel(x, 2 * T), qRgb(208, 208, 191));
        QCOMPARE(image.pixel(x, 2 * T + 1), qRgb(208, 208, 191));
        QCOMPARE(image.pixel(x, 2 * T + 2), qRgb(255, 255, 255));
    }
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_highdpi.moc"
