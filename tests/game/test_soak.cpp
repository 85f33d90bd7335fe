// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"
#include "MessageRecorder.h"
#include "RandomSource.h"
#include "xpcmdbutton.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <unistd.h>

namespace {

// Resident memory of this process in bytes, from /proc.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

} // namespace

// A thousand whole games in one window, with the real clock-seeded draws, the real face picture and
// scripted answers: every tally must be right, and memory must not grow from game to game.
class TestSoak : public QObject
{
    Q_OBJECT
private slots:
    void thousandGames();
};

void TestSoak::thousandGames()
{
    MessageRecorder messages;
    ClockRandom random;
    Form1 form(messages, random);
    form.load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    constexpr int Games = 1000;
    qint64 afterTenth = 0;
    for (int game = 1; game <= Games; ++game) {
        messages.texts.clear();
        const int wanted = game % 11;
        emit form.button(1)->Click();
        for (int round = 1; round <= 10; ++round) {
            form.answerField()->setText(round <= wanted ? form.smiley().Answer()
                                                        : form.smiley().Answer() + u' ');
            emit form.button(round + 1)->Click();
        }
        QCOMPARE(messages.texts.size(), 11);
        QCOMPARE(messages.texts.count(QStringLiteral("Bien")), wanted);
        // A game here never returns to the event loop, so the clock has no chance to tick.
        QCOMPARE(messages.texts.last(),
                 QStringLiteral(" Vous avez %1 bonne(s) réponse(s) en 0 secondes").arg(wanted));
        QCOMPARE(form.visibleButton(), 1);
        // Let the window repaint its new face now and then, as a player's screen would.
        if (game % 50 == 0)
            QTest::qWait(1);
        if (game == 10)
            afterTenth = residentBytes();
    }
    const qint64 afterLast = residentBytes();
    QVERIFY(afterTenth > 0);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back in quarantine, so resident memory grows by design;
    // its leak checker watches over this run instead.
    return;
#endif
    qInfo("resident after game 10: %lld KiB, after game %d: %lld KiB", afterTenth / 1024, Games,
          afterLast / 1024);
    QVERIFY2(afterLast - afterTenth <= 1024 * 1024,
             qPrintable(QStringLiteral("grew by %1 KiB").arg((afterLast - afterTenth) / 1024)));
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
