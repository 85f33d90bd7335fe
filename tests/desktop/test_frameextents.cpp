// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameExtents.h"

#include <QTest>
#include <QWidget>

#include <cmath>

// A frame the window manager tells in screen pixels, counted in a window's own pixels: a window
// sized for a room less that count must fit the room with its frame, at any pixel ratio, and give
// up no more of the room than the rounding needs.
class TestFrameExtents : public QObject
{
    Q_OBJECT
private slots:
    void added_data();
    void added();
    void noneWithoutAWindowManager();
};

void TestFrameExtents::added_data()
{
    QTest::addColumn<QMargins>("native");
    QTest::addColumn<qreal>("ratio");
    // left, top, right, bottom: openbox's for a window that can be resized, a thick frame, a
    // frame of odd sides, none.
    const std::pair<const char *, QMargins> frames[] = {{"openbox", QMargins(1, 20, 1, 5)},
                                                        {"thick", QMargins(4, 24, 4, 4)},
                                                        {"odd", QMargins(3, 17, 3, 3)},
                                                        {"none", QMargins()}};
    for (const auto &[name, native] : frames)
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
            QTest::addRow("%s at %g", name, ratio) << native << ratio;
}

void TestFrameExtents::added()
{
    QFETCH(QMargins, native);
    QFETCH(qreal, ratio);
    const QSize frame = FrameExtents::added(native, ratio);
    const int width = native.left() + native.right();
    const int height = native.top() + native.bottom();
    // Its screen pixels cover the frame's...
    QVERIFY2(frame.width() * ratio >= width - 1e-9, qPrintable(QString::number(frame.width())));
    QVERIFY2(frame.height() * ratio >= height - 1e-9, qPrintable(QString::number(frame.height())));
    // ...and at most one pixel of the window's a side more than that.
    QVERIFY(frame.width() <= std::ceil(width / ratio) + 2);
    QVERIFY(frame.height() <= std::ceil(height / ratio) + 2);
    if (ratio == 1)
        QCOMPARE(frame, QSize(width, height));
}

// The offscreen platform, like a Wayland compositor, tells nothing of a frame before the window is
// shown.
void TestFrameExtents::noneWithoutAWindowManager()
{
    QWidget window;
    window.resize(200, 100);
    FrameExtents::Request request(&window);
    QVERIFY(!request.answer().has_value());
    QVERIFY(!request.answer().has_value());
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestFrameExtents)
#include "test_frameextents.moc"
