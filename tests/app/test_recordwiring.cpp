// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigFolder.h"
#include "Form1.h"
#include "MessageRecorder.h"
#include "Process.h"
#include "RecordKeeper.h"
#include "ScriptedRandom.h"
#include "SettingsStore.h"
#include "Wiring.h"
#include "xpcmdbutton.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Only the opening words are matched, because the count and the seconds after them differ from
// game to game.
bool isTally(const QString &text)
{
    return text.startsWith(QStringLiteral(" Vous avez "));
}

} // namespace

// The best record answering the real main window, wired as the program wires it.
class TestRecordWiring : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void finishedGameIsTheRecord();
    void failedSaveIsToldAfterTheTallyAndPlayGoesOn();

private:
    void playGame(int right);

    ConfigFolder *m_folder = nullptr;
    SettingsStore *m_store = nullptr;
    MessageRecorder m_messages;
    ScriptedRandom m_random;
    Process m_process;
    Form1 *m_form = nullptr;
    Wiring *m_wiring = nullptr;
    RecordKeeper *m_keeper = nullptr;
};

// Runs before each test function. The recorder is a plain member and outlives a test, so its texts
// and its callback are reset here; a callback left behind would still refer to local variables of
// a test that has ended.
void TestRecordWiring::init()
{
    m_folder = new ConfigFolder;
    m_store = new SettingsStore(m_folder->path());
    m_messages.texts.clear();
    m_messages.onShow = nullptr;
    m_form = new Form1(m_messages, m_random);
    m_wiring = new Wiring(*m_form, {m_messages, m_process, *m_store});
    m_keeper = &m_wiring->record();
}

// The reverse of the order in init: the wiring was handed the form and the store by reference, so
// it goes before them, and the store goes before its folder.
void TestRecordWiring::cleanup()
{
    delete m_wiring;
    delete m_form;
    delete m_store;
    delete m_folder;
}

// A game that never returns to the event loop, so the clock cannot tick: it takes 0 seconds.
void TestRecordWiring::playGame(int right)
{
    emit m_form->button(1)->Click();
    // The first `right` rounds get the expected answer and the rest a "?": playGame(3) answers
    // rounds 1 to 3 correctly and misses 4 to 10. The answer is asked for anew in each round, just
    // before the click that submits it.
    for (int round = 1; round <= 10; ++round) {
        m_form->answerField()->setText(round <= right ? m_form->smiley().Answer()
                                                      : QStringLiteral("?"));
        emit m_form->button(m_form->visibleButton())->Click();
    }
}

void TestRecordWiring::finishedGameIsTheRecord()
{
    m_form->load();
    playGame(3);
    // The file and the keeper's copy are checked apart: the first shows that the game was written,
    // the second that the copy follows it.
    QCOMPARE(m_folder->onDisk(QStringLiteral("score")), QStringLiteral("3"));
    QCOMPARE(m_folder->onDisk(QStringLiteral("time")), QStringLiteral("0"));
    QCOMPARE(m_keeper->record().BestScore, QStringLiteral("3"));
    QCOMPARE(m_keeper->record().BestTime, QStringLiteral("0"));
    QCOMPARE(m_messages.texts.last(),
             QStringLiteral(" Vous avez 3 bonne(s) réponse(s) en 0 secondes"));
}

void TestRecordWiring::failedSaveIsToldAfterTheTallyAndPlayGoesOn()
{
    StoreBreaker breaker(*m_folder, Breakage::FolderInFilesPlace);
    m_form->load();
    int told = 0;
    m_messages.onShow = [&](const QString &text) {
        if (text != RecordKeeper::notSavedText())
            return;
        // Counted before the checks, since a failing one returns from this callback alone and the
        // game plays on.
        ++told;
        // Shown once the tally has been dismissed, with the game already back at its start.
        QVERIFY(m_messages.texts.size() >= 2);
        QVERIFY(isTally(m_messages.texts.at(m_messages.texts.size() - 2)));
        QCOMPARE(m_form->visibleButton(), 1);
        QVERIFY(!m_form->clock().isActive());
    };
    playGame(0);
    QCOMPARE(told, 1);
    playGame(0);
    QCOMPARE(told, 2);
    // Each game shows ten round verdicts, the tally and the failure message: 12 texts, so 24 for
    // two games.
    QCOMPARE(m_messages.texts.size(), 2 * (10 + 2));
    QVERIFY(QFileInfo(m_folder->file()).isDir());
    QVERIFY(QDir(m_folder->file()).isEmpty());
}

QTEST_MAIN(TestRecordWiring)
#include "test_recordwiring.moc"
