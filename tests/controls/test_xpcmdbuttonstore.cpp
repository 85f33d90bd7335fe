// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonBench.h"
#include "Label.h"
#include "xpcmdbutton.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The skinned button's properties: change notices, the stored description and a new instance.
class TestXpCmdButtonStore : public QObject
{
    Q_OBJECT
private slots:
    void changeNotices();
    void storeKeysInOrder();
    void storeRoundTrip();
    void storeDefaults();
    void storeMatchesLowerCaseKeys();
    void newInstance();
    void fontIsHandedOnByReference();
};

void TestXpCmdButtonStore::changeNotices()
{
    xpcmdbutton button;
    // The spy is connected after construction, so it counts what the four assignments below raise
    // and nothing earlier.
    QSignalSpy notices(&button, &xpcmdbutton::PropertyChanged);
    button.setEnabled(false);
    button.setState(3);
    button.setCaption(QStringLiteral("Go"));
    button.setFont(std::make_shared<QFont>());
    QStringList names;
    for (const QList<QVariant> &notice : notices)
        names << notice.at(0).toString();
    // One notice for each assignment, in order, carrying the property's name. State 3 is announced
    // too, although it is neither 0 nor 1.
    QCOMPARE(names, (QStringList{"Enabled", "State", "Caption", "Font"}));
}

void TestXpCmdButtonStore::storeKeysInOrder()
{
    xpcmdbutton button;
    RecordingBag bag;
    const AmbientProperties ambient{QStringLiteral("xpcmdbutton1"), QFont()};
    button.ReadProperties(bag, ambient);
    QCOMPARE(bag.reads, (QStringList{"State", "Enabled", "Caption", "Font"}));
    button.WriteProperties(bag, ambient);
    // All four values are handed to the bag even though they are the defaults just read, so
    // leaving defaults out is the bag's work, not the button's.
    QCOMPARE(bag.writes, (QStringList{"State", "Enabled", "Caption", "Font"}));
}

void TestXpCmdButtonStore::storeRoundTrip()
{
    // All four values set below differ from their defaults. A value equal to its default would be
    // left out of the bag and come back from the ambient properties, proving nothing about the
    // store.
    QFont bold(QStringLiteral("DejaVu Sans"), 12, QFont::Bold);
    const AmbientProperties ambient{QStringLiteral("xpcmdbutton1"), QFont()};
    xpcmdbutton first;
    first.setState(1);
    first.setEnabled(false);
    first.setCaption(QStringLiteral("Verifier"));
    first.setFont(std::make_shared<QFont>(bold));
    PropertyBag bag;
    first.WriteProperties(bag, ambient);

    xpcmdbutton second;
    second.ReadProperties(bag, ambient);
    QCOMPARE(second.State(), 1);
    QCOMPARE(second.Enabled(), false);
    QCOMPARE(second.Caption(), QStringLiteral("Verifier"));
    QCOMPARE(*second.Font(), bold);
    // The second button was given State 1 and then disabled, so Disabled hides the stored State.
    // Enabling it shows Accented, which proves that the State came through as well.
    QCOMPARE(second.paintedCell(), short(xpcmdbutton::Disabled));
    second.setEnabled(true);
    QCOMPARE(second.paintedCell(), short(xpcmdbutton::Accented));
}

void TestXpCmdButtonStore::storeDefaults()
{
    const QFont ambientFont(QStringLiteral("DejaVu Sans"), 7);
    const AmbientProperties ambient{QStringLiteral("xpcmdbutton4"), ambientFont};
    xpcmdbutton button;
    // With nothing stored, State and Enabled fall back to 0 and true, while the caption and the
    // font are taken from the ambient name and font.
    button.ReadProperties(PropertyBag(), ambient);
    QCOMPARE(button.State(), 0);
    QCOMPARE(button.Enabled(), true);
    QCOMPARE(button.Caption(), QStringLiteral("xpcmdbutton4"));
    QCOMPARE(*button.Font(), ambientFont);

    // Values equal to their defaults are not stored.
    PropertyBag written;
    // The same ambient properties must be passed for writing as for reading, because the caption
    // and font are judged against them: under another ambient name, xpcmdbutton4 would be a value
    // worth storing.
    button.WriteProperties(written, ambient);
    QCOMPARE(written.keys(), QStringList());
}

void TestXpCmdButtonStore::storeMatchesLowerCaseKeys()
{
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    const AmbientProperties ambient{QStringLiteral("xpcmdbutton1"), QFont()};
    // Enabled is left out on purpose. It is read as its default, true, and so adds no fourth key
    // when the button is written back.
    PropertyBag bag{{QStringLiteral("caption"), QStringLiteral("Démarrer")},
                    {QStringLiteral("font"), QVariant::fromValue(font)},
                    {QStringLiteral("state"), 1}};
    xpcmdbutton button;
    button.ReadProperties(bag, ambient);
    QCOMPARE(button.Caption(), QStringLiteral("Démarrer"));
    QCOMPARE(*button.Font(), font);
    QCOMPARE(button.State(), 1);
    // Written back, each value replaces its lower-case key instead of standing beside it.
    button.WriteProperties(bag, ambient);
    QCOMPARE(bag.keys(), (QStringList{"caption", "font", "state"}));
}

void TestXpCmdButtonStore::newInstance()
{
    const QFont ambientFont(QStringLiteral("DejaVu Sans"), 10);
    xpcmdbutton button;
    auto *lbl = button.findChild<Label *>(QStringLiteral("lbl"));
    // Before InitProperties() the button carries its class name as caption and its default size;
    // the ambient name and font replace the caption and font below.
    QCOMPARE(button.Caption(), QStringLiteral("xpcmdbutton"));
    QCOMPARE(button.size(), QSize(113, 59));
    button.InitProperties({QStringLiteral("xpcmdbutton7"), ambientFont});
    QCOMPARE(button.Caption(), QStringLiteral("xpcmdbutton7"));
    QCOMPARE(button.Enabled(), true);
    QCOMPARE(*button.Font(), ambientFont);
    QCOMPARE(lbl->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(button.paintedCell(), short(xpcmdbutton::Normal));
}

void TestXpCmdButtonStore::fontIsHandedOnByReference()
{
    auto font = std::make_shared<QFont>(QStringLiteral("DejaVu Sans"), 14);
    xpcmdbutton button;
    button.setCaption(QStringLiteral("Go"));
    auto *lbl = button.findChild<Label *>(QStringLiteral("lbl"));
    // Measured once the caption is set, so that the later growth comes from the font alone.
    const int before = lbl->height();
    button.setFont(font);
    // This compares addresses, not fonts: the button must keep the very object it was given, where
    // an equal copy would fail.
    QCOMPARE(button.Font().get(), font.get());
    QCOMPARE(lbl->font(), *font);
    // The label has to take up the larger font's size as soon as it is set, and then be centred
    // again in the button, which the next check measures.
    QVERIFY(lbl->height() > before);
    QCOMPARE(offCentre(*lbl, button.size()), QString());
}

QTEST_MAIN(TestXpCmdButtonStore)
#include "test_xpcmdbuttonstore.moc"
