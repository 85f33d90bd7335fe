// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigFolder.h"
#include "Form2.h"
#include "ScoresOpener.h"
#include "SettingsStore.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

using namespace StoredNames;

// Writes both values in a single call, so that time and score change together. A failed write
// counts as a failure of the test that called this.
void store(SettingsStore &settings, const QString &time, const QString &score)
{
    QVERIFY(settings.write(App, Section, {{Time, time}, {Score, score}}));
}

// Goes through all the top-level widgets of the application instead of asking ScoresOpener, so a
// second window that the opener had lost track of would be found as well.
QList<Form2 *> visibleScoresWindows()
{
    QList<Form2 *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form2 = qobject_cast<Form2 *>(widget); form2 && form2->isVisible())
            windows << form2;
    return windows;
}

// An icon with a pattern of its own, so that neither an empty nor a default icon can be taken for
// it.
QIcon drawnIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::cyan);
    // The painter is a temporary that ends with this statement; painting is thus finished before
    // the pixmap is handed to the icon.
    QPainter(&pixmap).fillRect(8, 8, 8, 8, Qt::black);
    return QIcon(pixmap);
}

} // namespace

// Each test has a settings folder of its own. Those about the sentence and the layout build a
// Form2 directly on the store; those about opening, reopening and placing go through ScoresOpener,
// with a plain QWidget as the main window.
class TestForm2 : public QObject
{
    Q_OBJECT
private slots:
    void sentence_data();
    void sentence();
    void laidOutAsAToolWindow();
    void longValueKeepsTheSize();
    void scoresTwiceIsOneWindow();
    void reopenedWindowReadsTheStoreAgain();
    void opensBesideTheMainWindow_data();
    void opensBesideTheMainWindow();
};

void TestForm2::sentence_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("sentence");
    // Whether all of it must be on view: so it is for any record a game writes.
    QTest::addColumn<bool>("whole");
    QTest::newRow("8 in 35") << true << "35" << "8"
                             << "Votre meilleur score est de 8 smileys trouvés en 35 secondes"
                             << true;
    QTest::newRow("10 in 125") << true << "125" << "10"
                               << "Votre meilleur score est de 10 smileys trouvés en 125 secondes"
                               << true;
    // The longest sentence that must still fit whole.
    QTest::newRow("10 in 3599") << true << "3599" << "10"
                                << "Votre meilleur score est de 10 smileys trouvés en 3599 secondes"
                                << true;
    // With nothing stored both values are empty, and the spaces around them stay, hence the two
    // double spaces.
    QTest::newRow("no record") << false << "" << ""
                               << "Votre meilleur score est de  smileys trouvés en  secondes"
                               << true;
    // The tags must come out as characters. No game writes such values, so the sentence need not
    // fit.
    QTest::newRow("markup shows as typed")
        << true << "<i>35</i>" << "<b>9</b>"
        << "Votre meilleur score est de <b>9</b> smileys trouvés en <i>35</i> secondes" << false;
}

void TestForm2::sentence()
{
    QFETCH(bool, stored);
    QFETCH(QString, time);
    QFETCH(QString, score);
    QFETCH(QString, sentence);
    QFETCH(bool, whole);
    ConfigFolder folder;
    SettingsStore settings(folder.path());
    if (stored)
        store(settings, time, score);
    Form2 form(settings);
    QCOMPARE(form.label1()->text(), sentence);
    QCOMPARE(form.label1()->textFormat(), Qt::PlainText);
    // On view to its end, the time included, in a font still easy to read.
    const QLabel *label = form.label1();
    // The room is measured to the window's edge, not by the label, which runs past it: 306 - 8 =
    // 298 pixels, against a label width of 305.
    if (whole)
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(sentence) <= form.width() - label->x());
    // Holds for the rows that need not fit too: the font may shrink, but not below 8 pixels.
    QVERIFY(QFontInfo(label->font()).pixelSize() >= 8);
}

void TestForm2::laidOutAsAToolWindow()
{
    ConfigFolder folder;
    SettingsStore settings(folder.path());
    Form2 form(settings);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Mirthwick"));
    QCOMPARE(form.windowType(), Qt::Tool);
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form.size(), QSize(306, 35));
    // Equal minimum and maximum sizes keep the player from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    // The window has no parent widget, so it is neither owned nor deleted by another one.
    QCOMPARE(form.parentWidget(), nullptr);
    QCOMPARE(form.label1()->objectName(), QStringLiteral("Label1"));
    QCOMPARE(form.label1()->geometry(), QRect(8, 8, 305, 17));
}

// A time of 102400 digits can never fit. The window and the label must keep their size, the text
// must stay complete to its last word, and the font stops shrinking at 8 pixels.
void TestForm2::longValueKeepsTheSize()
{
    ConfigFolder folder;
    SettingsStore settings(folder.path());
    store(settings, QString(100 * 1024, u'9'), QStringLiteral("10"));
    Form2 form(settings);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Lets any resize still waiting in the event queue happen before the sizes are checked.
    QCoreApplication::processEvents();
    QCOMPARE(form.size(), QSize(306, 35));
    QCOMPARE(form.label1()->geometry(), QRect(8, 8, 305, 17));
    QVERIFY(form.label1()->text().endsWith(QStringLiteral("99 secondes")));
    QCOMPARE(QFontInfo(form.label1()->font()).pixelSize(), 8);
}

void TestForm2::scoresTwiceIsOneWindow()
{
    ConfigFolder folder;
    SettingsStore settings(folder.path());
    store(settings, QStringLiteral("35"), QStringLiteral("8"));
    QWidget mainWindow;
    mainWindow.setWindowIcon(drawnIcon());
    ScoresOpener scores(settings, &mainWindow);

    scores.open();
    Form2 *first = scores.window();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // The window takes its icon from the main window. The two icons come from separate calls, so
    // their pixels are compared.
    QCOMPARE(first->windowIcon().pixmap(32).toImage(), drawnIcon().pixmap(32).toImage());
    // A game finished meanwhile sets a new record; the open window keeps its sentence.
    store(settings, QStringLiteral("20"), QStringLiteral("10"));
    // Opening again while the window is there must give the same object and not load the record
    // anew: it still says 8 in 35, though the store now holds 10 in 20.
    scores.open();
    QCOMPARE(scores.window(), first);
    QCOMPARE(visibleScoresWindows(), QList<Form2 *>{first});
    QCOMPARE(first->label1()->text(),
             QStringLiteral("Votre meilleur score est de 8 smileys trouvés en 35 secondes"));
}

void TestForm2::reopenedWindowReadsTheStoreAgain()
{
    ConfigFolder folder;
    SettingsStore settings(folder.path());
    store(settings, QStringLiteral("35"), QStringLiteral("8"));
    QWidget mainWindow;
    ScoresOpener scores(settings, &mainWindow);
    scores.open();
    // A QPointer turns null when the window is deleted, so the test can see that closing destroys
    // the window and does not just hide it.
    QPointer<Form2> first = scores.window();
    store(settings, QStringLiteral("20"), QStringLiteral("10"));

    QVERIFY(first->close());
    // The deletion need not be done when close() returns, so the event loop runs until it is.
    QTRY_VERIFY(first.isNull());
    QVERIFY(visibleScoresWindows().isEmpty());
    scores.open();
    QVERIFY(scores.window());
    QCOMPARE(visibleScoresWindows(), QList<Form2 *>{scores.window()});
    // The new window has read the record stored while the first one was open.
    QCOMPARE(scores.window()->label1()->text(),
             QStringLiteral("Votre meilleur score est de 10 smileys trouvés en 20 secondes"));
}

QTEST_MAIN(TestForm2)
#include "test_form2.moc"

void TestForm2::opensBesideTheMainWindow_data()
{
    QTest::addColumn<bool>("nearBottom");
    QTest::newRow("room below") << false;
    QTest::newRow("screen ends below") << true;
}

// The scores must never cover the face the player is looking at.
void TestForm2::opensBesideTheMainWindow()
{
    QFETCH(bool, nearBottom);
    ConfigFolder folder;
    SettingsStore settings(folder.path());
    QWidget mainWindow;
    mainWindow.resize(122, 180);
    const QRect room = mainWindow.screen()->availableGeometry();
    // Half of 122 is 61 and half of 180 is 90, which centres the window. Near the bottom, its top
    // lies 190 pixels above the screen's end, leaving about 10 below it, too few for a scores
    // window 35 high.
    mainWindow.move(room.center().x() - 61,
                    nearBottom ? room.bottom() - 190 : room.center().y() - 90);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    ScoresOpener scores(settings, &mainWindow);
    scores.open();
    Form2 *form2 = scores.window();
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    // Frame geometry includes title bars and borders, which must not overlap either.
    const QRect main = mainWindow.frameGeometry();
    const QRect placed = form2->frameGeometry();
    QVERIFY2(!placed.intersects(main), qPrintable(QStringLiteral("%1,%2 over %3,%4")
                                                      .arg(placed.x()).arg(placed.y())
                                                      .arg(main.x()).arg(main.y())));
    QVERIFY(room.contains(placed));
    // Whole pixels: the two centres may differ by the half pixel an even width leaves.
    QVERIFY(qAbs(placed.center().x() - main.center().x()) <= 1);
    // The frames do not overlap and share a centre line, so a scores window that is not below the
    // main window is above it.
    QCOMPARE(placed.top() > main.bottom(), !nearBottom);
}
