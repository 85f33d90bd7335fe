// SPDX-License-Identifier: GPL-3.0-or-later
#include "xpcmdbutton.h"

#include <QLineEdit>
#include <QtTest>

// The keyboard focus on a skinned button: a dotted rectangle just inside the skin's outline,
// drawn over the skin while the button has the focus and gone once the focus leaves.
class TestXpcmdbuttonFocus : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void focusShowsADottedRectangleOverTheSkin();
    void focusLeavingRestoresTheSkin();

private:
    QImage shown() const;
    QImage skin() const;

    QWidget *m_window = nullptr;
    QLineEdit *m_field = nullptr;
    xpcmdbutton *m_button = nullptr;
};

void TestXpcmdbuttonFocus::init()
{
    m_window = new QWidget;
    m_field = new QLineEdit(m_window);
    m_field->setGeometry(8, 8, 73, 19);
    m_button = new xpcmdbutton(m_window);
    m_button->setGeometry(8, 32, 73, 17);
    // No caption: every pixel of the face is the skin's or the focus rectangle's.
    m_button->setCaption(QString());
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_field->setFocus();
}

void TestXpcmdbuttonFocus::cleanup()
{
    delete m_window;
}

QImage TestXpcmdbuttonFocus::shown() const
{
    return m_button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage TestXpcmdbuttonFocus::skin() const
{
    return m_button->surface().image().convertToFormat(QImage::Format_RGB32);
}

void TestXpcmdbuttonFocus::focusShowsADottedRectangleOverTheSkin()
{
    QTest::keyClick(m_field, Qt::Key_Tab);
    QVERIFY(m_button->hasFocus());
    const QImage image = shown();
    const QImage surface = skin();
    QCOMPARE(image.size(), surface.size());
    const QRect dotted = m_button->focusRect();
    QCOMPARE(dotted, QRect(3, 3, 67, 11));

    int dots = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool onEdge = dotted.contains(x, y)
                && (x == dotted.left() || x == dotted.right() || y == dotted.top()
                    || y == dotted.bottom());
            if (onEdge && (x + y) % 2 == 0) {
                QCOMPARE(QColor(image.pixel(x, y)), QColor(Qt::black));
                ++dots;
            } else {
                // Between the dots and everywhere else the skin shows as it was painted.
                QCOMPARE(image.pixel(x, y), surface.pixel(x, y));
            }
        }
    // Every other pixel of the rectangle's 2 * 67 + 2 * 9 pixels.
    QCOMPARE(dots, (2 * 67 + 2 * 9) / 2);
    // The skin itself stays as its own rules made it.
    QCOMPARE(m_button->paintedCell(), short(xpcmdbutton::Normal));
}

void TestXpcmdbuttonFocus::focusLeavingRestoresTheSkin()
{
    QTest::keyClick(m_field, Qt::Key_Tab);
    QVERIFY(m_button->hasFocus());
    QVERIFY(shown() != skin());
    m_field->setFocus(Qt::BacktabFocusReason);
    QVERIFY(!m_button->hasFocus());
    QCOMPARE(shown(), skin());
}

QTEST_MAIN(TestXpcmdbuttonFocus)
#include "test_xpcmdbuttonfocus.moc"
