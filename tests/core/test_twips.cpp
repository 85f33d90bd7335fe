// SPDX-License-Identifier: GPL-3.0-or-later
#include "Twips.h"

#include <QTest>

// Checks the conversion of twips to whole pixels, fifteen twips to the pixel, against a table.
class TestTwips : public QObject
{
    Q_OBJECT
private slots:
    void twips_data();
    void twips();
};

void TestTwips::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("client width") << 1830 << 122;
    QTest::newRow("client height") << 2430 << 162;
    QTest::newRow("button height") << 255 << 17;
    QTest::newRow("zero") << 0 << 0;
    // 7 / 15 is 0.47 and gives 0, 8 / 15 is 0.53 and gives 1.
    QTest::newRow("just under half") << 7 << 0;
    QTest::newRow("half rounds up") << 8 << 1;
    QTest::newRow("outer strip") << 135 << 9;
}

void TestTwips::twips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(Twips::toPixels(twips), pixels);
}

QTEST_GUILESS_MAIN(TestTwips)
#include "test_twips.moc"
