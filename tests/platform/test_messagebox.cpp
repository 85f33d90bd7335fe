/*
 * Checks that DialogMessageBox puts up a modal box with a single OK button and shows its text
 * literally, tags included.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The real box, driven by a timer that inspects it while it waits and then dismisses it.
class TestMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void showsPlainTextWithOneOkButton();
};

void TestMessageBox::showsPlainTextWithOneOkButton()
{
    QWidget parent;
    parent.show();
    const QString text = QStringLiteral("Faux, la bonne réponse était <b>:-)</b>");
    bool inspected = false;
    // The box waits in an event loop of its own, so the checks are queued before show() and run
    // from inside that loop.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Mirthwick"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
        QVERIFY(box->isModal());
        // Reached only when the checks above have passed, as a failing one returns from the
        // lambda; no box at all fails the test too.
        inspected = true;
        QTest::keyClick(box, Qt::Key_Return);
    });
    DialogMessageBox().show(&parent, text);
    QVERIFY(inspected);
}

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
