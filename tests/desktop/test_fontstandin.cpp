// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontStandIn.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QtTest>

// The font a stored font is drawn with: the face Qt draws the stored one in, found without the
// search for substitutes of a missing first family.
class TestFontStandIn : public QObject
{
    Q_OBJECT
private slots:
    void drawsTheSameFace_data();
    void drawsTheSameFace();
};

void TestFontStandIn::drawsTheSameFace_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QStringList>("drawnWith");

    // The rows hold only where both DejaVu families are installed and the other two are not.
    const QString missing = QStringLiteral("Mirthwick Missing Face");
    const QString otherMissing = QStringLiteral("Microsoft Sans Serif");
    const QString sans = QStringLiteral("DejaVu Sans");
    const QString serif = QStringLiteral("DejaVu Serif");
    QTest::newRow("first missing") << QStringList{missing, sans} << QStringList{sans};
    QTest::newRow("two missing, then two installed")
        << QStringList{missing, otherMissing, sans, serif} << QStringList{sans, serif};
    // Only the missing families ahead of the first installed one are dropped; one that comes later
    // keeps its place in the list.
    QTest::newRow("missing between") << QStringList{missing, serif, otherMissing, sans}
                                     << QStringList{serif, otherMissing, sans};
    // The installed family is matched whatever its case, and the list keeps the spelling it was
    // stored with.
    QTest::newRow("named in another case") << QStringList{missing, QStringLiteral("dejavu sans")}
                                           << QStringList{QStringLiteral("dejavu sans")};
    QTest::newRow("first installed") << QStringList{sans, missing} << QStringList{sans, missing};
    QTest::newRow("one family, installed") << QStringList{serif} << QStringList{serif};
    // With no installed family to start from, the list comes back whole, not empty.
    QTest::newRow("one family, missing") << QStringList{missing} << QStringList{missing};
    QTest::newRow("none installed") << QStringList{missing, otherMissing}
                                    << QStringList{missing, otherMissing};
}

void TestFontStandIn::drawsTheSameFace()
{
    QFETCH(QStringList, families);
    QFETCH(QStringList, drawnWith);
    QFont stored;
    stored.setFamilies(families);
    // Size and weight have to come through too: a font built from the families alone would lose
    // them.
    stored.setPointSizeF(8.25);
    stored.setBold(true);

    const QFont drawn = FontStandIn::forDrawing(stored);
    QCOMPARE(drawn.families(), drawnWith);
    QCOMPARE(drawn.pointSizeF(), 8.25);
    QVERIFY(drawn.bold());
    // QFontInfo tells the family really used, so this compares the outcome of the font matching,
    // not the lists asked for.
    QCOMPARE(QFontInfo(drawn).family(), QFontInfo(stored).family());
    const QString sample = QStringLiteral("Démarrer Verifier Smiley");
    QCOMPARE(QFontMetricsF(drawn).horizontalAdvance(sample),
             QFontMetricsF(stored).horizontalAdvance(sample));
    // Equal widths and heights mean that text laid out with the stored font still fits when drawn
    // with the other.
    QCOMPARE(QFontMetricsF(drawn).height(), QFontMetricsF(stored).height());
}

QTEST_MAIN(TestFontStandIn)
#include "test_fontstandin.moc"
