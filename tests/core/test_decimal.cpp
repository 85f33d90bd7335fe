// SPDX-License-Identifier: GPL-3.0-or-later
#include "Decimal.h"

#include <QTest>

// Checks the conversion between decimal text and qint64, and the comparison of integers kept as
// text, which may be far too long for a qint64. Qt Test runs each _data slot first, then the slot
// of the same name once per row, which fetches that row's columns by name. The two tables accept
// different text: conversion rejects leading zeros, while comparison takes them and ignores them.
class TestDecimal : public QObject
{
    Q_OBJECT
private slots:
    void decimalToNumber_data();
    void decimalToNumber();
    void decimalCompare_data();
    void decimalCompare();
    void decimalRoundTrip();
};

void TestDecimal::decimalToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("number");
    QTest::newRow("zero") << "0" << true << qint64(0);
    QTest::newRow("ten") << "10" << true << qint64(10);
    QTest::newRow("large") << "125" << true << qint64(125);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("leading zero") << "011" << false << qint64(0);
    QTest::newRow("sign") << "-3" << false << qint64(0);
    QTest::newRow("plus") << "+3" << false << qint64(0);
    QTest::newRow("space") << " 7" << false << qint64(0);
    QTest::newRow("point") << "7.5" << false << qint64(0);
    QTest::newRow("letters") << "abc" << false << qint64(0);
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0667") << false << qint64(0);
    // Twenty digits pass the qint64 limit and must give no value, not a wrapped or clamped one;
    // the next row is the limit itself, 2^63 - 1, and still converts.
    QTest::newRow("too large") << "99999999999999999999" << false << qint64(0);
    QTest::newRow("largest") << "9223372036854775807" << true << qint64(9223372036854775807LL);
}

void TestDecimal::decimalToNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, number);
    const std::optional<qint64> result = Decimal::toNumber(text);
    QCOMPARE(result.has_value(), valid);
    // The number column means nothing in rejected rows, and dereferencing an empty optional is
    // undefined.
    if (valid)
        QCOMPARE(*result, number);
}

// Integers of any length and form, ordered by the numbers they stand for.
void TestDecimal::decimalCompare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // The sign of the comparison: -1, 0 or 1; 2 where a is no decimal integer at all.
    QTest::addColumn<int>("order");
    QTest::newRow("9 and 10") << "9" << "10" << -1;
    QTest::newRow("10 and 9") << "10" << "9" << 1;
    QTest::newRow("05 and 5") << "05" << "5" << 0;
    QTest::newRow("011 and 10") << "011" << "10" << 1;
    QTest::newRow("0 and 00") << "0" << "00" << 0;
    QTest::newRow("0 and 000001") << "0" << "000001" << -1;
    QTest::newRow("10 and 20 digits") << "10" << "99999999999999999999" << -1;
    QTest::newRow("20 digits and one more")
        << "99999999999999999999" << "100000000000000000000" << -1;
    // 102400 digits fit no built-in integer, so the order has to come from the text; the next row
    // puts as many zeros before a single 4, which must still count as 4 against 3.
    QTest::newRow("100 KB of digits and 10") << QString(100 * 1024, u'7') << "10" << 1;
    QTest::newRow("zeros before 4, and 3") << QString(100 * 1024, u'0') + u'4' << "3" << 1;
    QTest::newRow("empty") << "" << "0" << 2;
    QTest::newRow("sign") << "-3" << "0" << 2;
    QTest::newRow("plus") << "+5" << "0" << 2;
    QTest::newRow("space") << " 7" << "0" << 2;
    QTest::newRow("point") << "7.5" << "0" << 2;
    QTest::newRow("full-width digit") << QString::fromUtf8("\uFF17") << "0" << 2;
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0667") << "0" << 2;
}

void TestDecimal::decimalCompare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(Decimal::isInteger(a), order != 2);
    QVERIFY(Decimal::isInteger(b));
    if (order == 2)
        return;
    // Only the sign of the result is fixed, not its size: 5 becomes 1 and -5 becomes -1.
    const auto sign = [](int n) { return (n > 0) - (n < 0); };
    QCOMPARE(sign(Decimal::compare(a, b)), order);
    QCOMPARE(sign(Decimal::compare(b, a)), -order);
}

void TestDecimal::decimalRoundTrip()
{
    for (qint64 n : {qint64(0), qint64(7), qint64(10), qint64(42), qint64(1000000)})
        QCOMPARE(Decimal::toNumber(Decimal::fromNumber(n)), std::optional<qint64>(n));
    // The round trip alone would pass with other reversible text forms, so one text is checked
    // literally.
    QCOMPARE(Decimal::fromNumber(10), QStringLiteral("10"));
}

QTEST_GUILESS_MAIN(TestDecimal)
#include "test_decimal.moc"
