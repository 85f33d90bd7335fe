// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// What the box showed while it waited, taken down before anything is checked: a check that fails
// returns at once, and one that failed with the box still open would leave exec() waiting for a
// player who never comes.
struct SeenBox
{
    bool found = false;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    QList<QMessageBox::StandardButton> buttons;
    bool modal = false;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::WindowType type = Qt::Widget;
    bool closedByReturn = false;
    QRect frame;
};

QMessageBox *openBox()
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        return box;
    // A box that is not modal is no active modal widget; it is still a top-level window.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

// The real box, driven by a timer that notes what it shows while it waits and then dismisses it.
class TestMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void showsPlainTextWithOneOkButton();
};

void TestMessageBox::showsPlainTextWithOneOkButton()
{
    QWidget parent;
    parent.resize(122, 180);
    parent.move(100, 100);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const QString text = QStringLiteral("Faux, la bonne réponse était <b>:-)</b>");
    SeenBox seen;
    QTimer::singleShot(0, this, [&] {
        QMessageBox *box = openBox();
        if (!box) {
            // Some other window holds exec(): it is closed unseen, and the test fails below.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        seen.found = true;
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        seen.text = box->text();
        for (QAbstractButton *button : box->buttons())
            seen.buttons << box->standardButton(button);
        seen.modal = box->isModal();
        seen.modality = box->windowModality();
        seen.type = box->windowType();
        seen.frame = box->frameGeometry();
        QTest::keyClick(box, Qt::Key_Return);
        seen.closedByReturn = !box->isVisible();
        // Whatever the key did, the box goes, so that the checks below get to run.
        if (!seen.closedByReturn)
            box->done(QMessageBox::Ok);
    });
    DialogMessageBox().show(&parent, text);

    QVERIFY(seen.found);
    QCOMPARE(seen.title, QStringLiteral("Mirthwick"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>({QMessageBox::Ok}));
    QVERIFY(seen.modal);
    // Modal to the window it speaks for only, and a dialog: a window system that frames a dialog
    // with the game's caption frames a sheet with none.
    QCOMPARE(seen.modality, Qt::WindowModal);
    QCOMPARE(seen.type, Qt::Dialog);
    QVERIFY(seen.closedByReturn);
    // Beside the window it speaks for, not over it.
    QVERIFY(!seen.frame.intersects(parent.frameGeometry()));
    QCOMPARE(seen.frame.top(), parent.frameGeometry().top());
    QVERIFY(seen.frame.left() > parent.frameGeometry().right());
}

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
