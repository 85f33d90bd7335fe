// SPDX-License-Identifier: GPL-3.0-or-later
#include "Decimal.h"
#include "OleColor.h"
#include "PeriodicTimer.h"
#include "RandomSource.h"
#include "SettingsStore.h"
#include "TextField.h"
#include "Twips.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <set>

// The slots ending in _data fill a table, and QTest runs the slot of the same name once for each
// of its rows. Where exact moments matter, the clock is a function passed in by the test, and the
// settings tests write to a temporary folder that goes away with its QTemporaryDir.
class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void decimalToNumber_data();
    void decimalToNumber();
    void decimalCompare_data();
    void decimalCompare();
    void decimalRoundTrip();
    void oleColor_data();
    void oleColor();
    void systemColorsFollowThePalette();
    void twips_data();
    void twips();
    void textFieldTellsOfChangesOnly();
    void randomStaysInRange();
    void frozenClockStillVaries();
    void settingsMissingKeyIsEmpty();
    void settingsWriteIsOnDiskAtOnce();
    void periodicTimerWakesOnItsOwn();
    void periodicTimerStopsFromItsOwnTick();
};

// toNumber() takes only the shortest way to write a non-negative integer: 0 is valid, but 011 is
// not, although decimalCompare() below accepts 011 as eleven.
void TestPlatform::decimalToNumber_data()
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
    // Twenty nines do not fit in a qint64 and must be refused, not wrapped or cut down to the
    // largest value, which the next row shows to be valid itself.
    QTest::newRow("too large") << "99999999999999999999" << false << qint64(0);
    QTest::newRow("largest") << "9223372036854775807" << true << qint64(9223372036854775807LL);
}

void TestPlatform::decimalToNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, number);
    const std::optional<qint64> result = Decimal::toNumber(text);
    QCOMPARE(result.has_value(), valid);
    // A refused text leaves the optional empty, so it must not be dereferenced; the number in
    // those rows is only a filler.
    if (valid)
        QCOMPARE(*result, number);
}

// Integers of any length and form, ordered by the numbers they stand for.
void TestPlatform::decimalCompare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // The sign of the comparison: -1, 0 or 1; 2 where a is no decimal integer at all.
    QTest::addColumn<int>("order");
    // Compared as text, 9 would come after 10; the order has to follow the value.
    QTest::newRow("9 and 10") << "9" << "10" << -1;
    QTest::newRow("10 and 9") << "10" << "9" << 1;
    QTest::newRow("05 and 5") << "05" << "5" << 0;
    QTest::newRow("011 and 10") << "011" << "10" << 1;
    QTest::newRow("0 and 00") << "0" << "00" << 0;
    QTest::newRow("0 and 000001") << "0" << "000001" << -1;
    // Numbers past the range of qint64 must still be ordered, so converting both sides with
    // toNumber() would not do.
    QTest::newRow("10 and 20 digits") << "10" << "99999999999999999999" << -1;
    QTest::newRow("20 digits and one more")
        << "99999999999999999999" << "100000000000000000000" << -1;
    QTest::newRow("100 KB of digits and 10") << QString(100 * 1024, u'7') << "10" << 1;
    // This text is 102401 characters long but stands for 4, so leading zeros have to be skipped
    // before lengths say anything about size.
    QTest::newRow("zeros before 4, and 3") << QString(100 * 1024, u'0') + u'4' << "3" << 1;
    QTest::newRow("empty") << "" << "0" << 2;
    QTest::newRow("sign") << "-3" << "0" << 2;
    QTest::newRow("plus") << "+5" << "0" << 2;
    QTest::newRow("space") << " 7" << "0" << 2;
    QTest::newRow("point") << "7.5" << "0" << 2;
    // QChar::isDigit() accepts the digits of other scripts as well; isInteger() must take 0 to 9
    // only.
    QTest::newRow("full-width digit") << QString::fromUtf8("\uFF17") << "0" << 2;
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0667") << "0" << 2;
}

void TestPlatform::decimalCompare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(Decimal::isInteger(a), order != 2);
    // b is an integer in every row, so an order of 2 is about a alone.
    QVERIFY(Decimal::isInteger(b));
    if (order == 2)
        return;
    // Only the sign of compare() is relied on, not its amount: 5 and 1 both count as 1.
    const auto sign = [](int n) { return (n > 0) - (n < 0); };
    QCOMPARE(sign(Decimal::compare(a, b)), order);
    // Swapping the sides must turn the sign round, which also runs each row through the opposite
    // branch.
    QCOMPARE(sign(Decimal::compare(b, a)), -order);
}

void TestPlatform::decimalRoundTrip()
{
    for (qint64 n : {qint64(0), qint64(7), qint64(10), qint64(42), qint64(1000000)})
        QCOMPARE(Decimal::toNumber(Decimal::fromNumber(n)), std::optional<qint64>(n));
    // The round trip would also pass if both directions shared some other notation, so one text is
    // pinned down.
    QCOMPARE(Decimal::fromNumber(10), QStringLiteral("10"));
}

// An OLE colour keeps red in its lowest byte, then green, then blue, while QColor takes red first:
// 0x00D54600 has blue 0xD5 = 213, green 0x46 = 70 and red 0.
void TestPlatform::oleColor_data()
{
    QTest::addColumn<quint32>("ole");
    QTest::addColumn<QColor>("color");
    QTest::newRow("yellow") << quint32(0x0000FFFF) << QColor(255, 255, 0);
    QTest::newRow("red") << quint32(0x000000FF) << QColor(255, 0, 0);
    QTest::newRow("blue") << quint32(0x00FF0000) << QColor(0, 0, 255);
    QTest::newRow("light blue") << quint32(0x00FF8080) << QColor(128, 128, 255);
    QTest::newRow("caption grey") << quint32(0x0092A1A1) << QColor(161, 161, 146);
    QTest::newRow("frame caption blue") << quint32(0x00D54600) << QColor(0, 70, 213);
}

void TestPlatform::oleColor()
{
    QFETCH(quint32, ole);
    QFETCH(QColor, color);
    QCOMPARE(OleColor::toQColor(ole), color);
    QCOMPARE(OleColor::fromRgb(color.red(), color.green(), color.blue()), ole);
}

// System colours are looked up in the application's palette at the moment of the call: the window
// background comes from Base, its text from Text and the button face from Button.
void TestPlatform::systemColorsFollowThePalette()
{
    QPalette palette = QApplication::palette();
    // Nine different channel values, so that a mixed-up role or channel cannot pass.
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Button, QColor(7, 8, 9));
    // The palette belongs to the whole application, so the present one is kept before it is
    // replaced.
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(palette);
    QCOMPARE(OleColor::toQColor(OleColor::WindowBackground), QColor(1, 2, 3));
    QCOMPARE(OleColor::toQColor(OleColor::WindowText), QColor(4, 5, 6));
    QCOMPARE(OleColor::toQColor(OleColor::ButtonFace), QColor(7, 8, 9));
    QApplication::setPalette(saved);
}

// Fifteen twips make one pixel: 1830 / 15 = 122 and 2430 / 15 = 162.
void TestPlatform::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("client width") << 1830 << 122;
    QTest::newRow("client height") << 2430 << 162;
    QTest::newRow("button height") << 255 << 17;
    QTest::newRow("zero") << 0 << 0;
    // Half a pixel is 7.5 twips, so 7 goes down to 0 and 8 goes up to 1.
    QTest::newRow("just under half") << 7 << 0;
    QTest::newRow("half rounds up") << 8 << 1;
    QTest::newRow("outer strip") << 135 << 9;
}

void TestPlatform::twips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(Twips::toPixels(twips), pixels);
}

void TestPlatform::textFieldTellsOfChangesOnly()
{
    TextField field(QStringLiteral("Text2"));
    QString seen;
    // The handler reads the field back while the signal is being sent, so the new text must be in
    // place before Change is emitted.
    connect(&field, &TextField::Change, this, [&] { seen = field.text(); });
    QSignalSpy changes(&field, &TextField::Change);
    field.setText(QStringLiteral(":"));
    // The notification ran inside the assignment.
    QCOMPARE(seen, QStringLiteral(":"));
    // Assigning the text it already has is no change, so the count stays at 1.
    field.setText(QStringLiteral(":"));
    QCOMPARE(changes.count(), 1);
    field.setText(QString());
    QCOMPARE(changes.count(), 2);
}

void TestPlatform::randomStaysInRange()
{
    ClockRandom random;
    for (int i = 0; i < 100000; ++i) {
        // Reseeding before each draw tests the first number after a seed, for seeds taken at many
        // moments of the real clock.
        random.reseed();
        const double r = random.next();
        QVERIFY(r >= 0.0 && r < 1.0);
    }
}

// With the clock stuck at one reading, the seed cannot depend on the time alone: 1000 reseeds must
// give 1000 different numbers. The set drops duplicates, so a single repeat would leave 999.
void TestPlatform::frozenClockStillVaries()
{
    ClockRandom random([] { return quint64(1234567); });
    std::set<double> values;
    for (int i = 0; i < 1000; ++i) {
        random.reseed();
        values.insert(random.next());
    }
    QCOMPARE(int(values.size()), 1000);
}

// A missing value reads as empty in three cases: before anything is written, beside another key of
// the same section, and in a section that does not exist. QString compares null and empty as
// equal, so the test does not tell them apart.
void TestPlatform::settingsMissingKeyIsEmpty()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    QCOMPARE(store.read("Ostvar", "mirthwick", "score"), QString());
    QVERIFY(store.write("Ostvar", "mirthwick", "time", "42"));
    QCOMPARE(store.read("Ostvar", "mirthwick", "score"), QString());
    QCOMPARE(store.read("Ostvar", "other", "time"), QString());
}

void TestPlatform::settingsWriteIsOnDiskAtOnce()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    QVERIFY(store.write("Ostvar", "mirthwick", "time", "42"));
    QVERIFY(store.write("Ostvar", "mirthwick", "score", "7"));
    // Read past the store while it is still alive, so the values cannot be waiting for its
    // destructor or for an event loop. The second write must also have kept the key of the first.
    QFile file(dir.filePath("Ostvar.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY2(content.contains("[mirthwick]"), content.constData());
    QVERIFY2(content.contains("time=42"), content.constData());
    QVERIFY2(content.contains("score=7"), content.constData());
    // A second store on the same folder, as another copy of the game would have, sees it.
    QCOMPARE(SettingsStore(dir.path()).read("Ostvar", "mirthwick", "score"), QStringLiteral("7"));
}

// On the real clock, in a real event loop: the timer wakes itself up. How many ticks fall due
// when is checked against a scripted clock, here and in the main window's tests.
void TestPlatform::periodicTimerWakesOnItsOwn()
{
    PeriodicTimer timer;
    timer.setInterval(10);
    int ticks = 0;
    connect(&timer, &PeriodicTimer::timeout, [&] {
        if (++ticks == 3)
            timer.stop();
    });
    timer.start();
    QVERIFY(timer.isActive());
    // This wait runs the event loop that the timer needs. Three ticks take about 30 ms; the 20
    // seconds are only a limit for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 20000);
    QVERIFY(!timer.isActive());
    // Time for about five more ticks, which a stopped timer must not send.
    QTest::qWait(50);
    QCOMPARE(ticks, 3);
}

// Ticks held up for five intervals are delivered one by one, and a handler that stops the timer
// stops the ones still owed too; started again, it counts from the new start.
void TestPlatform::periodicTimerStopsFromItsOwnTick()
{
    // Starting at 700 shows that ticks count from start(), not from whole multiples of the
    // interval.
    qint64 now = 700;
    PeriodicTimer timer([&now] { return now; });
    timer.setInterval(1000);
    int ticks = 0;
    connect(&timer, &PeriodicTimer::timeout, [&] {
        if (++ticks == 2)
            timer.stop();
    });
    timer.start();
    // The clock now says 5700, so ticks are due at 1700, 2700, 3700, 4700 and 5700; the handler
    // stops the timer at the second.
    now += 5000;
    timer.deliverDueTicks();
    QCOMPARE(ticks, 2);
    // Started again at 5700, the timer drops the three ticks still owed and is next due at 6700:
    // nothing at 6699, one tick a millisecond later.
    timer.start();
    now += 999;
    timer.deliverDueTicks();
    QCOMPARE(ticks, 2);
    now += 1;
    timer.deliverDueTicks();
    QCOMPARE(ticks, 3);
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
