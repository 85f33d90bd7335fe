// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrackedPointer.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWindow>
#include <QtTest>

#include <cstring>

// The real pointer as the leave test reads it: from the program's own pointer events while the
// pointer is over one of its windows, from the window system otherwise.
class TestTrackedPointer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void asksTheSystemUntilAWindowSeesThePointer();
    void followsMovesOverOurWindows();
    void asksAgainOnceThePointerLeaves();
    void asksAgainAfterAWhile();
    void offOurWindowsIsNowhereWhereTheSystemCannotTell();
    void keepsTheLastMoveWhereTheSystemCannotTell();
    void everyMoveReachesUsOnlyOverOurWindows_data();
    void everyMoveReachesUsOnlyOverOurWindows();

private:
    void moveOverWindow(const QPoint &global);

    QWidget *m_window = nullptr;
    TrackedPointer *m_pointer = nullptr;
};

void TestTrackedPointer::init()
{
    m_window = new QWidget;
    m_window->resize(100, 100);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_pointer = new TrackedPointer;
    QCursor::setPos(700, 500);
}

void TestTrackedPointer::cleanup()
{
    delete m_pointer;
    delete m_window;
}

void TestTrackedPointer::moveOverWindow(const QPoint &global)
{
    const QPointF local = m_window->windowHandle()->mapFromGlobal(global);
    QMouseEvent move(QEvent::MouseMove, local, local, QPointF(global), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_window->windowHandle(), &move);
}

void TestTrackedPointer::asksTheSystemUntilAWindowSeesThePointer()
{
    QCOMPARE(m_pointer->GetCursorPos(), QPoint(700, 500));
    QCursor::setPos(710, 520);
    QCOMPARE(m_pointer->GetCursorPos(), QPoint(710, 520));
    // A widget's own events are not the window's: they say nothing new.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(40, 40), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_window, &move);
    QCOMPARE(m_pointer->GetCursorPos(), QPoint(710, 520));
}

void TestTrackedPointer::followsMovesOverOurWindows()
{
    const QPoint over = m_window->mapToGlobal(QPoint(30, 40));
    moveOverWindow(over);
    QCOMPARE(m_pointer->GetCursorPos(), over);
    moveOverWindow(over + QPoint(3, 1));
    QCOMPARE(m_pointer->GetCursorPos(), over + QPoint(3, 1));
}

void TestTrackedPointer::asksAgainOnceThePointerLeaves()
{
    moveOverWindow(m_window->mapToGlobal(QPoint(30, 40)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_window->windowHandle(), &leave);
    QCOMPARE(m_pointer->GetCursorPos(), QPoint(700, 500));
}

void TestTrackedPointer::asksAgainAfterAWhile()
{
    qint64 now = 5000;
    const TrackedPointer pointer(TrackedPointer::windowSystemSeesEverywhere(), [&now] { return now; });
    const QPoint over = m_window->mapToGlobal(QPoint(30, 40));
    moveOverWindow(over);
    QCOMPARE(pointer.GetCursorPos(), over);
    now += TrackedPointer::RefreshMs - 1;
    QCOMPARE(pointer.GetCursorPos(), over);
    // No move for a while: the pointer may be standing still, or another client may have
    // grabbed it and taken its moves away from us.
    now += 1;
    QCOMPARE(pointer.GetCursorPos(), QPoint(700, 500));
    // The answer is kept for as long again.
    QCursor::setPos(710, 520);
    now += TrackedPointer::RefreshMs - 1;
    QCOMPARE(pointer.GetCursorPos(), QPoint(700, 500));
    now += 1;
    QCOMPARE(pointer.GetCursorPos(), QPoint(710, 520));
}

// Under Wayland the system's answer is the last place the pointer was seen over our windows: here
// it is left inside the window, as it is when the pointer leaves in one quick move.
void TestTrackedPointer::offOurWindowsIsNowhereWhereTheSystemCannotTell()
{
    const TrackedPointer blind(false);
    const QPoint over = m_window->mapToGlobal(QPoint(30, 40));
    QCursor::setPos(over);
    QCOMPARE(blind.GetCursorPos(), TrackedPointer::Nowhere);
    moveOverWindow(over);
    QCOMPARE(blind.GetCursorPos(), over);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_window->windowHandle(), &leave);
    const QPoint client = blind.ScreenToClient(m_window, blind.GetCursorPos());
    QVERIFY2(!m_window->rect().adjusted(0, 0, 1, 1).contains(client),
             qPrintable(QStringLiteral("still at %1,%2").arg(client.x()).arg(client.y())));
}

void TestTrackedPointer::keepsTheLastMoveWhereTheSystemCannotTell()
{
    qint64 now = 5000;
    const TrackedPointer blind(false, [&now] { return now; });
    const QPoint over = m_window->mapToGlobal(QPoint(30, 40));
    moveOverWindow(over);
    now += TrackedPointer::RefreshMs + 20;
    QCOMPARE(blind.GetCursorPos(), over);
}

void TestTrackedPointer::everyMoveReachesUsOnlyOverOurWindows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("xiType");
    QTest::addColumn<bool>("stillOurs");
    // X's crossings as Qt's xcb platform hands them to native filters: a grab by another client
    // leaves a LeaveNotify that Qt itself drops.
    QTest::newRow("LeaveNotify") << 8 << 0 << false;
    QTest::newRow("LeaveNotify, sent") << (8 | 0x80) << 0 << false;
    QTest::newRow("XI_Leave") << 35 << 8 << false;
    QTest::newRow("XI_Motion") << 35 << 6 << true;
    QTest::newRow("EnterNotify") << 7 << 0 << true;
    QTest::newRow("MotionNotify") << 6 << 0 << true;
}

void TestTrackedPointer::everyMoveReachesUsOnlyOverOurWindows()
{
    QFETCH(int, type);
    QFETCH(int, xiType);
    QFETCH(bool, stillOurs);
    QVERIFY(!m_pointer->reportsEveryMove());
    moveOverWindow(m_window->mapToGlobal(QPoint(30, 40)));
    QVERIFY(m_pointer->reportsEveryMove());
    quint8 event[32] = {};
    event[0] = quint8(type);
    const quint16 xi = quint16(xiType);
    std::memcpy(event + 8, &xi, sizeof xi);
    m_pointer->nativeEventFilter("xcb_generic_event_t", event, nullptr);
    QCOMPARE(m_pointer->reportsEveryMove(), stillOurs);
    // Qt's own crossing out of the window says the same.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_window->windowHandle(), &leave);
    QVERIFY(!m_pointer->reportsEveryMove());
}

QTEST_MAIN(TestTrackedPointer)
#include "test_trackedpointer.moc"
