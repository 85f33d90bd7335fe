// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"
#include "MessageRecorder.h"
#include "ScriptedRandom.h"
#include "xpcmdbutton.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The draws of one smiley: eyes, nose, mouth and colour cases.
struct Face
{
    int eyes, nose, mouth, colour;
};

// Queues the four draws of one face in the order eyes, nose, mouth, colour. Each case goes with
// the number of cases of its own table, so a case paired with another table's count, or a changed
// order, would script a different face. Values are appended, so it must run before the click that
// draws the face.
void script(ScriptedRandom &random, const Face &face)
{
    random.values.push_back(ScriptedRandom::forCase(face.eyes, Module1::EyesCases));
    random.values.push_back(ScriptedRandom::forCase(face.nose, Module1::NoseCases));
    random.values.push_back(ScriptedRandom::forCase(face.mouth, Module1::MouthCases));
    random.values.push_back(ScriptedRandom::forCase(face.colour, Module1::ColorCodeCases));
}

// Colour case 11 adds nothing to the text, so the answer here is just the three characters. Laugh
// differs from it only in the mouth, which makes the two a close pair for comparisons.
constexpr Face Smile{1, 1, 1, 11};    // ":-)"
constexpr Face Laugh{1, 1, 3, 11};    // ":-D"
// The colour case can be part of the answer: case 8 puts the final "7" here, after the mouth.
constexpr Face Wink{2, 2, 1, 8};      // ";o)7"
constexpr Face Shades{5, 13, 12, 1};  // "8$\0"

// Joins the pieces in the order the draws are scripted, which gives the answer expected for a face
// without asking the form.
QString text(const Face &face)
{
    return Module1::eyesCase(face.eyes) + Module1::noseCase(face.nose)
        + Module1::mouthCase(face.mouth) + Module1::colorCodeCase(face.colour);
}

} // namespace

// Drives the form by emitting the Click of its buttons, without a mouse. Button 1 starts a game
// and button n + 1 checks round n, so button 11 checks the tenth and last round and button 1 then
// comes back. QTest runs init and cleanup around each test and each data row, so no game carries
// over into the next.
class TestForm1 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensIdleAsLaidOut();
    void answerFieldTakesTheWindowFontAndLeavesTheDefault();
    void startShowsFirstCheck();
    void comparisonIsExact_data();
    void comparisonIsExact();
    void eachCheckGradesItsOwnRound();
    void unchangedAnswerIsComparedWithTheNewSmiley();
    void wholeGameTally_data();
    void wholeGameTally();
    void faceChangesBeforeTheTally();
    void newGameResetsResultsButNotTheField();
    void returnClicksTheVisibleButton();
    void focusReturnsToTheAnswerWithItsTextSelected();
    void fermerAnswersCtrlQ();
    void closeRaisesUnload();

private:
    void playRound(const QString &typed, const Face &next);
    int visibleCount() const;

    MessageRecorder *m_messages = nullptr;
    ScriptedRandom *m_random = nullptr;
    // The clock the window counts on: it moves only when a test moves it, so no check made
    // within a game ever sees a tick.
    qint64 m_now = 0;
    Form1 *m_form = nullptr;
};

void TestForm1::init()
{
    m_messages = new MessageRecorder;
    m_random = new ScriptedRandom;
    // Neither zero nor a whole second, in milliseconds: a count taken from the clock's own value
    // instead of from the start of the game would give 12 where the tests expect 0.
    m_now = 12345;
    // The lambda reads m_now at each call, so a test that changes the member moves the form's
    // clock as well.
    m_form = new Form1(*m_messages, *m_random, [this] { return m_now; });
}

void TestForm1::cleanup()
{
    // The form goes first, since it was built on the other two objects and on a clock that reads
    // this one.
    delete m_form;
    delete m_random;
    delete m_messages;
}

int TestForm1::visibleCount() const
{
    int count = 0;
    // Buttons are numbered from 1. isHidden is asked rather than isVisible, because a child of a
    // window not yet shown is never visible, and several tests do not show the form.
    for (int n = 1; n <= Form1::ButtonCount; ++n)
        count += m_form->button(n)->isHidden() ? 0 : 1;
    return count;
}

// Plays one check. The face graded is the one already on display; next is the one that the same
// click draws for the following round, so it has to be scripted before the click.
void TestForm1::playRound(const QString &typed, const Face &next)
{
    script(*m_random, next);
    m_form->answerField()->setText(typed);
    // The button is looked up at the moment of the click, so the same call serves whichever round
    // the game has reached.
    emit m_form->button(m_form->visibleButton())->Click();
}

void TestForm1::opensIdleAsLaidOut()
{
    m_form->show();
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Mirthwick"));
    QCOMPARE(m_form->centralWidget()->size(), QSize(122, 162));
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_form->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(visibleCount(), 1);
    QCOMPARE(m_form->visibleButton(), 1);
    QCOMPARE(m_form->button(1)->Caption(), QStringLiteral("Démarrer"));
    // All the buttons share one place, so showing another one looks like a single button whose
    // caption changes.
    for (int n = 2; n <= Form1::ButtonCount; ++n) {
        QCOMPARE(m_form->button(n)->Caption(), QStringLiteral("Verifier"));
        QCOMPARE(m_form->button(n)->geometry(), m_form->button(1)->geometry());
    }
    QCOMPARE(m_form->button(1)->geometry(), QRect(16, 120, 73, 17));
    QCOMPARE(m_form->answerField()->text(), QString());
    QCOMPARE(m_form->smiley().Answer(), QString());
    QVERIFY(!m_form->clock().isActive());
    const QList<QAction *> menus = m_form->menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    // The ampersand is part of the action's text: it marks the access key and is not displayed.
    QCOMPARE(menus.first()->text(), QStringLiteral("&Menu"));
    const QList<QAction *> items = menus.first()->menu()->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->text(), QStringLiteral("&Scores"));
    QCOMPARE(items.at(1)->text(), QStringLiteral("&Fermer"));
}

// The answer field is built while the default font is the window's, to spare a font engine; the
// default must come back unchanged, or every message box and the scores window would change face.
void TestForm1::answerFieldTakesTheWindowFontAndLeavesTheDefault()
{
    const QFont before = QGuiApplication::font();
    // If the two fonts were equal, the checks below would pass whatever the constructor did to the
    // default.
    QVERIFY(before != m_form->font());

    // A second form is built here because the one from init already existed when the default font
    // was read.
    Form1 another(*m_messages, *m_random, [this] { return m_now; });
    QCOMPARE(QGuiApplication::font(), before);
    QCOMPARE(QFont(), before);
    QCOMPARE(another.answerField()->font(), another.font());
    // QFontInfo describes the font really in use, so this compares the resolved sizes and not just
    // the requested ones.
    QCOMPARE(QFontInfo(another.answerField()->font()).pixelSize(),
             QFontInfo(another.font()).pixelSize());
}

void TestForm1::startShowsFirstCheck()
{
    script(*m_random, Smile);
    emit m_form->button(1)->Click();
    QCOMPARE(m_form->smiley().Answer(), QStringLiteral(":-)"));
    QCOMPARE(m_form->visibleButton(), 2);
    QCOMPARE(visibleCount(), 1);
    QVERIFY(m_form->clock().isActive());
    QCOMPARE(m_form->clock().interval(), 1000);
    QCOMPARE(m_form->state().ElapsedSeconds, QStringLiteral("0"));
    // Starting grades nothing, so no box may appear before the first check.
    QVERIFY(m_messages->texts.isEmpty());
}

// Each row is graded against ":-D", so the only right one is the text that equals it character for
// character.
void TestForm1::comparisonIsExact_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("exact") << ":-D" << true;
    QTest::newRow("other case") << ":-d" << false;
    QTest::newRow("leading space") << " :-D" << false;
    QTest::newRow("trailing space") << ":-D " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces only") << "   " << false;
    // 32767 is the default length limit of a QLineEdit, so this text fills the field without being
    // cut.
    QTest::newRow("longest field") << QString(32767, u'D') << false;
    QTest::newRow("accented") << QStringLiteral(":-Dé") << false;
    // The override character changes how the text is displayed, yet it counts in the comparison:
    // four characters against three.
    QTest::newRow("right to left") << QStringLiteral("\u202E:-D") << false;
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << false;
    QTest::newRow("newline") << ":-D\n" << false;
    // QStringLiteral keeps the null character, where a plain char literal would be cut at it.
    QTest::newRow("control characters") << QStringLiteral(":\u0000-\u0007D") << false;
    QTest::newRow("markup") << "<b>:-D</b>" << false;
}

void TestForm1::comparisonIsExact()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    script(*m_random, Laugh);
    emit m_form->button(1)->Click();
    playRound(typed, Smile);
    // The message must name the face that was graded, ":-D", and not Smile, which is scripted for
    // the next round.
    QCOMPARE(m_messages->texts,
             QStringList{right ? QStringLiteral("Bien")
                               : QStringLiteral("Faux, la bonne réponse était :-D")});
    QCOMPARE(m_form->state().RoundResults[0], right ? QStringLiteral("1") : QStringLiteral("0"));
    // The game never touches what the player typed.
    QCOMPARE(m_form->answerField()->text(), typed.left(32767));
    QCOMPARE(m_form->visibleButton(), 3);
}

void TestForm1::eachCheckGradesItsOwnRound()
{
    script(*m_random, Smile);
    emit m_form->button(1)->Click();
    for (int round = 1; round <= 9; ++round) {
        // Results are stored from index 0, so right answers in rounds 3 and 7 must show up at
        // positions 2 and 6 below.
        const bool answerRight = round == 3 || round == 7;
        QCOMPARE(m_form->visibleButton(), round + 1);
        // The answer is read before the click, while the face to be graded is still the current
        // one. Wink and Shades alternate, so neighbouring rounds from the second on have different
        // answers.
        playRound(answerRight ? m_form->smiley().Answer() : QStringLiteral("?"),
                  round % 2 ? Wink : Shades);
    }
    QStringList results;
    for (const QString &r : m_form->state().RoundResults)
        results << r;
    // Nine rounds were played, so the tenth result is still empty, which is distinct from the "0"
    // of a wrong answer.
    QCOMPARE(results, (QStringList{"0", "0", "1", "0", "0", "0", "1", "0", "0", ""}));
    QCOMPARE(m_form->visibleButton(), 11);
}

void TestForm1::unchangedAnswerIsComparedWithTheNewSmiley()
{
    script(*m_random, Smile);
    emit m_form->button(1)->Click();
    playRound(QStringLiteral(":-)"), Laugh);
    // The field still holds ":-)" and the face is now ":-D".
    script(*m_random, Smile);
    // Clicks directly instead of using playRound, which would set the field again.
    emit m_form->button(3)->Click();
    // The same text is right in round 1 and wrong in round 2.
    QCOMPARE(m_messages->texts,
             (QStringList{"Bien", QStringLiteral("Faux, la bonne réponse était :-D")}));
    QCOMPARE(m_form->state().RoundResults[1], QStringLiteral("0"));
}

void TestForm1::wholeGameTally_data()
{
    QTest::addColumn<int>("rightAnswers");
    QTest::addColumn<QString>("score");
    QTest::newRow("none right") << 0 << "0";
    QTest::newRow("seven right") << 7 << "7";
    QTest::newRow("all right") << 10 << "10";
}

void TestForm1::wholeGameTally()
{
    QFETCH(int, rightAnswers);
    QFETCH(QString, score);
    QSignalSpy finished(m_form, &Form1::GameFinished);
    script(*m_random, Shades);
    emit m_form->button(1)->Click();
    // The right answers come first: with 7, rounds 1 to 7 are right and rounds 8 to 10 get "x".
    for (int round = 1; round <= 10; ++round)
        playRound(round <= rightAnswers ? m_form->smiley().Answer() : QStringLiteral("x"),
                  round % 2 ? Wink : Shades);
    // Ten verdicts and then the tally.
    QCOMPARE(m_messages->texts.size(), 11);
    QCOMPARE(m_messages->texts.count(QStringLiteral("Bien")), rightAnswers);
    // Ten checks inside the first second: the clock never ticked.
    QCOMPARE(m_messages->texts.last(),
             QStringLiteral(" Vous avez %1 bonne(s) réponse(s) en 0 secondes").arg(score));
    QCOMPARE(m_form->state().Score, score);
    QCOMPARE(finished.count(), 1);
    // The signal carries the score first and the seconds second, both as text.
    QCOMPARE(finished.first().at(0).toString(), score);
    QCOMPARE(finished.first().at(1).toString(), QStringLiteral("0"));
    QCOMPARE(m_form->visibleButton(), 1);
    QCOMPARE(visibleCount(), 1);
    QVERIFY(!m_form->clock().isActive());
}

void TestForm1::faceChangesBeforeTheTally()
{
    script(*m_random, Smile);
    emit m_form->button(1)->Click();
    for (int round = 1; round <= 9; ++round)
        playRound(QStringLiteral("x"), Smile);
    QString answerAtTally;
    // These starting values fail the checks below if the tally never appears.
    int buttonAtTally = 0;
    bool clockAtTally = true;
    // The state is captured while the tally is being shown. Looking after the click would not tell
    // whether the face, the button and the clock changed before or after the message.
    m_messages->onShow = [&](const QString &text) {
        if (text.startsWith(QStringLiteral(" Vous avez"))) {
            answerAtTally = m_form->smiley().Answer();
            buttonAtTally = m_form->visibleButton();
            clockAtTally = m_form->clock().isActive();
        }
    };
    playRound(QStringLiteral("x"), Wink);
    // The tenth check draws a new face too, although no round is left to grade it.
    QCOMPARE(answerAtTally, text(Wink));
    QCOMPARE(buttonAtTally, 1);
    QVERIFY(!clockAtTally);
}

void TestForm1::newGameResetsResultsButNotTheField()
{
    script(*m_random, Smile);
    emit m_form->button(1)->Click();
    for (int round = 1; round <= 10; ++round)
        playRound(QStringLiteral("kept"), Smile);
    // Set by hand because the test's clock stands still: the count would be "0" already and the
    // reset would not show.
    m_form->state().ElapsedSeconds = QStringLiteral("57");
    script(*m_random, Laugh);
    emit m_form->button(1)->Click();
    for (const QString &r : m_form->state().RoundResults)
        QVERIFY(r.isEmpty());
    QCOMPARE(m_form->state().ElapsedSeconds, QStringLiteral("0"));
    QCOMPARE(m_form->answerField()->text(), QStringLiteral("kept"));
    QCOMPARE(m_form->smiley().Answer(), QStringLiteral(":-D"));
}

void TestForm1::returnClicksTheVisibleButton()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    script(*m_random, Smile);
    // The key goes to the answer field, not to the button, and still starts the game.
    QTest::keyClick(m_form->answerField(), Qt::Key_Return);
    QCOMPARE(m_form->visibleButton(), 2);
    script(*m_random, Laugh);
    QTest::keyClicks(m_form->answerField(), QStringLiteral(":-)"));
    // Key_Enter is the keypad's key; it must act like Key_Return above.
    QTest::keyClick(m_form->answerField(), Qt::Key_Enter);
    QCOMPARE(m_messages->texts, QStringList{"Bien"});
    QCOMPARE(m_form->visibleButton(), 3);
}

void TestForm1::focusReturnsToTheAnswerWithItsTextSelected()
{
    m_form->show();
    // A widget has focus only in the active window, so hasFocus below depends on this.
    QApplication::setActiveWindow(m_form);
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    m_form->answerField()->setText(QStringLiteral(":-("));
    // Takes the focus away from the field first, so that finding it there afterwards is the
    // click's doing.
    m_form->button(1)->setFocus();
    script(*m_random, Smile);
    emit m_form->button(1)->Click();
    QVERIFY(m_form->answerField()->hasFocus());
    QCOMPARE(m_form->answerField()->selectedText(), QStringLiteral(":-("));
    QCOMPARE(m_form->answerField()->text(), QStringLiteral(":-("));
}

void TestForm1::fermerAnswersCtrlQ()
{
    m_form->show();
    QApplication::setActiveWindow(m_form);
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QSignalSpy quit(m_form, &Form1::quitRequested);
    QTest::keyClick(m_form->answerField(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(quit.count(), 1);
}

void TestForm1::closeRaisesUnload()
{
    m_form->show();
    // The count goes with the connection, which lasts as long as the form, past this function.
    const auto unloads = std::make_shared<int>(0);
    connect(m_form, &Form1::unloading, m_form, [unloads](bool &cancel) {
        ++*unloads;
        // Refuses the first close and accepts the second. The slot runs directly inside close(),
        // so the form sees the value written through the reference before it decides.
        cancel = *unloads == 1;
    });
    m_form->close();
    QCOMPARE(*unloads, 1);
    QVERIFY(m_form->isVisible());
    m_form->close();
    QCOMPARE(*unloads, 2);
    QVERIFY(!m_form->isVisible());
}

// Provides the main function with a QApplication, which widgets need.
QTEST_MAIN(TestForm1)
#include "test_form1.moc"
