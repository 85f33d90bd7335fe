// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

#include <QTest>

#include <set>

// Checks that each number drawn right after a reseed lies in [0, 1), and that 1000 reseeds from a
// clock standing still give 1000 different numbers.
class TestRandomSource : public QObject
{
    Q_OBJECT
private slots:
    void randomStaysInRange();
    void frozenClockStillVaries();
};

void TestRandomSource::randomStaysInRange()
{
    ClockRandom random;
    for (int i = 0; i < 100000; ++i) {
        random.reseed();
        const double r = random.next();
        QVERIFY(r >= 0.0 && r < 1.0);
    }
}

void TestRandomSource::frozenClockStillVaries()
{
    ClockRandom random([] { return quint64(1234567); });
    std::set<double> values;
    for (int i = 0; i < 1000; ++i) {
        random.reseed();
        values.insert(random.next());
    }
    // The set drops duplicates, so a single repeated value would leave 999.
    QCOMPARE(int(values.size()), 1000);
}

QTEST_GUILESS_MAIN(TestRandomSource)
#include "test_randomsource.moc"
