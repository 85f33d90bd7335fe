// SPDX-License-Identifier: GPL-3.0-or-later
#include "OleColor.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

// Checks the conversion between 32-bit OLE colours and QColor in both directions, with red in the
// lowest byte, then green, then blue. The system colours are checked apart, against an application
// palette changed for the test.
class TestOleColor : public QObject
{
    Q_OBJECT
private slots:
    void oleColor_data();
    void oleColor();
    void systemColorsFollowThePalette();
};

void TestOleColor::oleColor_data()
{
    QTest::addColumn<quint32>("ole");
    QTest::addColumn<QColor>("color");
    QTest::newRow("yellow") << quint32(0x0000FFFF) << QColor(255, 255, 0);
    QTest::newRow("red") << quint32(0x000000FF) << QColor(255, 0, 0);
    QTest::newRow("blue") << quint32(0x00FF0000) << QColor(0, 0, 255);
    QTest::newRow("light blue") << quint32(0x00FF8080) << QColor(128, 128, 255);
    // From the low byte up: A1 is 161 for red, A1 again for green, 92 is 146 for blue.
    QTest::newRow("caption grey") << quint32(0x0092A1A1) << QColor(161, 161, 146);
    QTest::newRow("frame caption blue") << quint32(0x00D54600) << QColor(0, 70, 213);
}

void TestOleColor::oleColor()
{
    QFETCH(quint32, ole);
    QFETCH(QColor, color);
    QCOMPARE(OleColor::toQColor(ole), color);
    // The way back has to give the same number, with the top byte zero.
    QCOMPARE(OleColor::fromRgb(color.red(), color.green(), color.blue()), ole);
}

void TestOleColor::systemColorsFollowThePalette()
{
    // Nine different numbers, so that a mixed-up role or channel shows.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Button, QColor(7, 8, 9));
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(palette);
    QCOMPARE(OleColor::toQColor(OleColor::WindowBackground), QColor(1, 2, 3));
    QCOMPARE(OleColor::toQColor(OleColor::WindowText), QColor(4, 5, 6));
    QCOMPARE(OleColor::toQColor(OleColor::ButtonFace), QColor(7, 8, 9));
    QApplication::setPalette(saved);
}

QTEST_MAIN(TestOleColor)
#include "test_olecolor.moc"
