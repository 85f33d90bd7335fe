// SPDX-License-Identifier: GPL-3.0-or-later
#include "PropertyBag.h"

#include <QFont>
#include <QtTest>

// The stored description of a control.
class TestPropertyBag : public QObject
{
    Q_OBJECT
private slots:
    void keysIgnoreCase_data();
    void keysIgnoreCase();
    void missingKeysReadTheirDefault();
    void valuesEqualToTheirDefaultAreLeftOut();
    void fontsRoundTrip();
};

void TestPropertyBag::keysIgnoreCase_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("asked");
    QTest::newRow("lower, asked capitalised") << "caption" << "Caption";
    QTest::newRow("capitalised, asked lower") << "BackColor" << "backcolor";
    QTest::newRow("mixed") << "eNaBlEd" << "Enabled";
}

void TestPropertyBag::keysIgnoreCase()
{
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    // The bag starts with a single entry under the stored spelling; each lookup below uses the
    // other spelling.
    PropertyBag bag{{stored, QStringLiteral("value")}};
    QVERIFY(bag.contains(asked));
    QCOMPARE(bag.read(asked, QStringLiteral("default")).toString(), QStringLiteral("value"));
    // Writing under another spelling replaces the value in place: the key keeps its first spelling
    // and no second entry appears. The default passed is an empty string, which differs from the
    // value, so the entry stays.
    bag.write(asked, QStringLiteral("other"), QString());
    QCOMPARE(bag.keys(), QStringList{stored});
    QCOMPARE(bag.read(stored, QString()).toString(), QStringLiteral("other"));
}

void TestPropertyBag::missingKeysReadTheirDefault()
{
    const PropertyBag bag{{QStringLiteral("caption"), QStringLiteral("Smiley")}};
    QCOMPARE(bag.read(QStringLiteral("Enabled"), true), QVariant(true));
    QCOMPARE(bag.read(QStringLiteral("BackColor"), 0x0000FFFFu), QVariant(0x0000FFFFu));
    // The default here is empty, so getting the text back shows that the stored value wins over
    // the default, even when asked for in another case.
    QCOMPARE(bag.read(QStringLiteral("Caption"), QString()).toString(), QStringLiteral("Smiley"));
}

void TestPropertyBag::valuesEqualToTheirDefaultAreLeftOut()
{
    PropertyBag bag;
    // The second argument is the value, the third its default. State is 0 for a default of 0 and
    // leaves no key, while Caption differs from its default and is kept.
    bag.write(QStringLiteral("State"), 0, 0);
    bag.write(QStringLiteral("Caption"), QStringLiteral("Go"), QStringLiteral("xpcmdbutton1"));
    QCOMPARE(bag.keys(), QStringList{"Caption"});
    // Writing the default over a stored value removes it: reading gives the default again.
    bag.write(QStringLiteral("caption"), QStringLiteral("xpcmdbutton1"), QStringLiteral("xpcmdbutton1"));
    QCOMPARE(bag.keys(), QStringList());
}

void TestPropertyBag::fontsRoundTrip()
{
    const QFont font(QStringLiteral("DejaVu Sans"), 9, QFont::Bold);
    PropertyBag bag;
    bag.write(QStringLiteral("Font"), QVariant::fromValue(font), QVariant::fromValue(QFont()));
    // The default passed is an invalid QVariant, which would turn into a plain QFont. A font
    // missing from the bag would therefore fail the comparison with the bold one.
    QCOMPARE(bag.read(QStringLiteral("font"), QVariant()).value<QFont>(), font);
    // The default font written over the bold one takes the key away again, so fonts follow the
    // same rule as plain values.
    bag.write(QStringLiteral("Font"), QVariant::fromValue(QFont()), QVariant::fromValue(QFont()));
    QVERIFY(!bag.contains(QStringLiteral("Font")));
}

QTEST_MAIN(TestPropertyBag)
#include "test_propertybag.moc"
