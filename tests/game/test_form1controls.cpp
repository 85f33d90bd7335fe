// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlHostDoubles.h"
#include "FacePicture.h"
#include "Form1.h"
#include "MessageRecorder.h"
#include "ScriptedRandom.h"
#include "xpcmdbutton.h"
#include "xpgroupbox.h"

#include <QAccessible>
#include <QCursor>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace {

QStringList activeTimers(const QObject &root)
{
    QStringList names;
    for (const QTimer *timer : root.findChildren<QTimer *>())
        if (timer->isActive())
            names << timer->parent()->objectName() + QLatin1Char('.') + timer->objectName();
    return names;
}

} // namespace

// The skinned controls as the main window sets them up, and the round flow driven through them.
class TestForm1Controls : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonsAsLaidOut();
    void frameAsLaidOut();
    void checkButtonsStackInOrderOnceTheWindowIsUp();
    void checkButtonsWaitForTheFirstPaint();
    void clickOnTheSkinnedButtonPlaysTheRound();
    void pictureIsAnImageThatKeepsTheAnswer();
    void idleWindowRunsNoTimer();

private:
    MessageRecorder m_messages;
    ScriptedRandom m_random;
    Form1 *m_form = nullptr;
};

void TestForm1Controls::init()
{
    m_form = new Form1(m_messages, m_random);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestForm1Controls::cleanup()
{
    delete m_form;
}

void TestForm1Controls::buttonsAsLaidOut()
{
    for (int n = 1; n <= Form1::ButtonCount; ++n) {
        xpcmdbutton *button = m_form->button(n);
        QCOMPARE(button->Caption(), n == 1 ? QStringLiteral("Démarrer") : QStringLiteral("Verifier"));
        QVERIFY(button->Font());
        QCOMPARE(button->Font()->families().value(0), QStringLiteral("MS Sans Serif"));
        QCOMPARE(button->Font()->pointSizeF(), 8.25);
        QCOMPARE(button->State(), 0);
        QVERIFY(button->Enabled());
        QCOMPARE(button->geometry(), QRect(16, 120, 73, 17));
        QCOMPARE(button->paintedCell(), short(xpcmdbutton::Normal));
    }
}

// The check buttons come after the start button, in the order of their numbers, in the stacking
// and in the focus chain after the answer field, without anyone asking for them.
void TestForm1Controls::checkButtonsStackInOrderOnceTheWindowIsUp()
{
    const auto stacked = [this] {
        QStringList names;
        for (const QObject *child : m_form->groupBox()->children())
            if (qobject_cast<const xpcmdbutton *>(child))
                names << child->objectName() + (static_cast<const QWidget *>(child)->isHidden()
                                                    ? QStringLiteral(" hidden")
                                                    : QString());
        return names;
    };
    QStringList expected{QStringLiteral("xpcmdbutton1")};
    for (int n = 2; n <= Form1::ButtonCount; ++n)
        expected << QStringLiteral("xpcmdbutton%1 hidden").arg(n);
    // The hidden ones come once the window has been painted.
    QTRY_COMPARE(stacked(), expected);

    QStringList chain;
    QWidget *widget = m_form->answerField();
    while (chain.size() < Form1::ButtonCount && (widget = widget->nextInFocusChain())
           && widget != m_form->answerField())
        if (qobject_cast<xpcmdbutton *>(widget))
            chain << widget->objectName();
    for (QString &name : expected)
        name.remove(QStringLiteral(" hidden"));
    QCOMPARE(chain, expected);
}

void TestForm1Controls::frameAsLaidOut()
{
    xpgroupbox *box = m_form->groupBox();
    QCOMPARE(box->Caption(), QStringLiteral("Smiley"));
    QCOMPARE(box->BackColor(), OleColor::ButtonFace);
    QVERIFY(box->Enabled());
    QCOMPARE(box->Font()->families().value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(box->geometry(), QRect(8, 0, 105, 153));
    const QImage image = box->grab().toImage();
    QCOMPARE(image.pixelColor(8, 80), OleColor::toQColor(OleColor::ButtonFace));
    QCOMPARE(image.pixelColor(0, 80), QColor(208, 208, 191));
    QCOMPARE(image.pixelColor(104, 80), QColor(208, 208, 191));
}

// Events run before the window is first painted: the check buttons are still not built, so
// their building cannot hold back the first picture. A paint brings them.
void TestForm1Controls::checkButtonsWaitForTheFirstPaint()
{
    Form1 form(m_messages, m_random);
    const auto built = [&form] { return form.groupBox()->findChildren<xpcmdbutton *>().size(); };
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(built(), 1);
    QCOMPARE(form.visibleButton(), 1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(built(), qsizetype(Form1::ButtonCount));
}

void TestForm1Controls::clickOnTheSkinnedButtonPlaysTheRound()
{
    QTest::mouseClick(m_form->button(1), Qt::LeftButton, {}, QPoint(36, 8));
    QCOMPARE(m_form->visibleButton(), 2);
    QVERIFY(m_form->clock().isActive());
    QTest::mouseClick(m_form->button(2), Qt::LeftButton, {}, QPoint(36, 8));
    QCOMPARE(m_form->visibleButton(), 3);
    QCOMPARE(m_messages.texts.size(), 1);
    // A quick second click on the button shown in the clicked one's place still counts.
    Mouse::doubleClick(m_form->button(3), QPointF(36, 8));
    Mouse::release(m_form->button(3), QPointF(36, 8));
    QCOMPARE(m_form->visibleButton(), 4);
    QCOMPARE(m_messages.texts.size(), 2);
    // A right click is no click.
    QTest::mouseClick(m_form->button(4), Qt::RightButton, {}, QPoint(36, 8));
    QCOMPARE(m_form->visibleButton(), 4);
}

void TestForm1Controls::pictureIsAnImageThatKeepsTheAnswer()
{
    QTest::mouseClick(m_form->button(1), Qt::LeftButton, {}, QPoint(36, 8));
    const QString answer = m_form->smiley().Answer();
    QVERIFY(!answer.isEmpty());
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(m_form->picture());
    QVERIFY(picture);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Visage"));
    for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                      QAccessible::Help})
        QVERIFY2(!picture->text(t).contains(answer), qPrintable(picture->text(t)));
}

void TestForm1Controls::idleWindowRunsNoTimer()
{
    QCursor::setPos(m_form->mapToGlobal(QPoint(-200, -200)));
    QCOMPARE(activeTimers(*m_form), QStringList());

    // The pointer comes over the start button: its timer runs while the pointer may be moving,
    // and rests once it has stood still for a tick, the button still under it.
    xpcmdbutton *start = m_form->button(1);
    QCursor::setPos(start->mapToGlobal(QPoint(36, 8)));
    QTest::mouseMove(start, QPoint(36, 8));
    QCOMPARE(activeTimers(*m_form), QStringList{"xpcmdbutton1.Timer1"});
    QTRY_COMPARE(activeTimers(*m_form), QStringList());
    QTest::qWait(50);
    QCOMPARE(activeTimers(*m_form), QStringList());
    QCOMPARE(start->paintedCell(), short(xpcmdbutton::Hover));
    // Then it leaves the window: the leave test wakes, finds it outside and stops.
    QCursor::setPos(m_form->mapToGlobal(QPoint(-200, -200)));
    QTRY_COMPARE(start->paintedCell(), short(xpcmdbutton::Normal));
    QCOMPARE(activeTimers(*m_form), QStringList());
}

QTEST_MAIN(TestForm1Controls)
#include "test_form1controls.moc"
