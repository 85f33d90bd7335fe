// SPDX-License-Identifier: GPL-3.0-or-later
// The closing of the real main window, through its real outer size and the real end of the
// process. The process does end, so each case runs in a child copy of this program, which reports
// what it saw on its standard output just before it ends.
#include "Form1.h"
#include "MessageRecorder.h"
#include "Process.h"
#include "ScriptedRandom.h"
#include "SettingsStore.h"
#include "Wiring.h"
#include "xpcmdbutton.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <cstdio>

namespace {

const char ScenarioVariable[] = "MIRTHWICK_CLOSING_SCENARIO";

// How a close request is made: the window system's close box, or the menu's "Fermer".
void requestClose(Form1 &form, const QString &how)
{
    if (how == QLatin1String("close box")) {
        QCloseEvent event;
        QCoreApplication::sendEvent(form.windowHandle(), &event);
    } else if (how == QLatin1String("Fermer")) {
        form.findChild<QAction *>(QStringLiteral("mnuquit"))->trigger();
    }
}

void clickVisibleButton(Form1 &form)
{
    emit form.button(form.visibleButton())->Click();
}

// What a player does to the window: Return in the answer field, a click on the button on view.
void playerPressesAndClicks(Form1 &form)
{
    QTest::keyClick(form.answerField(), Qt::Key_Return);
    xpcmdbutton *button = form.button(form.visibleButton());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// The real event pumping and end of the process, watched: what the window looked like at every
// step, and a report on the way out.
class WatchedProcess : public Process
{
public:
    explicit WatchedProcess(Form1 &form) : m_form(form) {}

    void processEvents() override
    {
        ++m_pumps;
        if (m_pumps == 1)
            m_start = m_form.frameGeometry().size();
        if (onPump)
            onPump(m_pumps);
        if (!m_form.isVisible() || !m_form.windowHandle() || !m_form.windowHandle()->handle())
            m_lost = true;
        Process::processEvents();
    }

    [[noreturn]] void exitNow(int status) override
    {
        const QSize end = m_form.size();
        std::printf("pumps %d start %d %d client %d %d lost %d visible %d messages %d\n", m_pumps,
                    m_start.height() * 15, m_start.width() * 15, end.height() * 15, end.width() * 15,
                    int(m_lost), m_form.visibleButton(), int(messages->texts.size()));
        Process::exitNow(status);
    }

    std::function<void(int)> onPump;
    MessageRecorder *messages = nullptr;

private:
    Form1 &m_form;
    int m_pumps = 0;
    QSize m_start;
    bool m_lost = false;
};

// The child's side: the window wired as the program wires it, the first close request, a second
// one and the player's keys and clicks between the steps.
int runScenario(const QStringList &scenario)
{
    const QString first = scenario.value(0), again = scenario.value(1);
    const bool inGame = scenario.value(2) == QLatin1String("in a game");

    MessageRecorder messages;
    ScriptedRandom random;
    Form1 form(messages, random);
    WatchedProcess process(form);
    process.messages = &messages;
    // The test's own HOME holds the store; the child ends without destructors, so a temporary
    // folder would be left behind.
    SettingsStore store;
    Wiring wiring(form, {messages, process, store});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;

    if (inGame) {
        clickVisibleButton(form); // "Démarrer"
        clickVisibleButton(form); // round 1
    }
    process.onPump = [&](int pump) {
        if (pump == 5)
            requestClose(form, again);
        if (pump == 10)
            playerPressesAndClicks(form);
    };
    requestClose(form, first);
    QApplication::exec();
    return 3;
}

struct Report
{
    int pumps = -1, startHeight = -1, startWidth = -1, clientHeight = -1, clientWidth = -1;
    int lost = -1, visible = -1, messages = -1;
};

Report parse(const QByteArray &output)
{
    Report r;
    std::sscanf(output.constData(), "pumps %d start %d %d client %d %d lost %d visible %d messages %d",
                &r.pumps, &r.startHeight, &r.startWidth, &r.clientHeight, &r.clientWidth, &r.lost,
                &r.visible, &r.messages);
    return r;
}

} // namespace

class TestClosingForm1 : public QObject
{
    Q_OBJECT
private slots:
    void closesAndEnds_data();
    void closesAndEnds();
};

void TestClosingForm1::closesAndEnds_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("again");
    QTest::addColumn<bool>("inGame");

    const QString closeBox = QStringLiteral("close box"), fermer = QStringLiteral("Fermer");
    QTest::newRow("close box") << closeBox << QString() << false;
    QTest::newRow("Fermer") << fermer << QString() << false;
    QTest::newRow("close box twice, in a game") << closeBox << closeBox << true;
    QTest::newRow("Fermer, then the close box") << fermer << closeBox << true;
    QTest::newRow("close box, then Fermer") << closeBox << fermer << false;
}

void TestClosingForm1::closesAndEnds()
{
    QFETCH(QString, first);
    QFETCH(QString, again);
    QFETCH(bool, inGame);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(ScenarioVariable),
                       QStringList({first, again, QLatin1String(inGame ? "in a game" : "idle")}).join(QLatin1Char('|')));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(10000));
    const QByteArray output = child.readAllStandardOutput();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    const Report report = parse(output);
    // The window as laid out, at least 1830 by 2430 twips of client area and a menu bar above.
    QVERIFY2(report.startWidth >= 1830 && report.startHeight > 2430, output.constData());
    // The fixed size of the window does not hold it back: it shrinks to a client area of one
    // pixel. With its frame round that, it never gets as small as 11 twips, so both phases run
    // every one of their steps.
    QCOMPARE(report.pumps, report.startHeight / 2 + report.startWidth / 2);
    QCOMPARE(report.clientHeight, 15);
    QCOMPARE(report.clientWidth, 15);
    // The window stayed on screen until the end, whatever the second request was.
    QCOMPARE(report.lost, 0);
    // The keys and clicks between two steps reached nothing: the game is where the close
    // request found it, with round 1's verdict only.
    QCOMPARE(report.visible, inGame ? 3 : 1);
    QCOMPARE(report.messages, inGame ? 1 : 0);
}

int main(int argc, char *argv[])
{
    const QString scenario = qEnvironmentVariable(ScenarioVariable);
    QApplication app(argc, argv);
    if (!scenario.isEmpty())
        return runScenario(scenario.split(QLatin1Char('|')));
    TestClosingForm1 test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_closingform1.moc"
