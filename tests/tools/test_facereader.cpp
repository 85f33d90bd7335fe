// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceCatalogue.h"
#include "FacePicture.h"
#include "Form1.h"
#include "MessageRecorder.h"
#include "ScriptedRandom.h"

#include <QtTest>

// The face reader against the real main window: draw a smiley, take the window as a screenshot
// would, and the reader must find the face and give exactly the answer the game now asks for.
// It runs once at a pixel ratio of 1 and once at 2.
class TestFaceReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void knowsEveryFaceTheDrawsYield();
    void readsTheWindowsFace_data();
    void readsTheWindowsFace();
    void readsAtAGivenPlace();
    void onePixelOffIsNoFace();
    void findsNoFaceWhereThereIsNone();

private:
    // Puts the four parts into the form's smiley, stores the matching answer in `answer` and
    // returns the window as an image in device pixels.
    QImage windowWith(const QString &eyes, const QString &nose, const QString &mouth,
                      const QString &code, QString *answer);
    // Screenshot positions are whole device pixels, so the ratio is rounded to an integer factor.
    int ratio() const { return qRound(m_form->devicePixelRatioF()); }

    FaceCatalogue *m_catalogue = nullptr;
    // The form is constructed with these two objects and deleted in cleanupTestCase, before the
    // test object and its members go away.
    MessageRecorder m_messages;
    ScriptedRandom m_random;
    Form1 *m_form = nullptr;
};

void TestFaceReader::initTestCase()
{
    m_catalogue = new FaceCatalogue;
    m_form = new Form1(m_messages, m_random);
    m_form->show();
    // The tests read the picture's position and the pixel ratio from the window, so they start
    // only once it is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestFaceReader::cleanupTestCase()
{
    delete m_form;
    delete m_catalogue;
}

QImage TestFaceReader::windowWith(const QString &eyes, const QString &nose, const QString &mouth,
                                  const QString &code, QString *answer)
{
    // A reference to the form's own smiley, so the setters change what the window paints next.
    Smiley &smiley = m_form->smiley();
    smiley.setEyes(eyes);
    smiley.setNose(nose);
    smiley.setMouth(mouth);
    smiley.setColorCode(code);
    *answer = smiley.Answer();
    // grab() paints the widget itself into a pixmap, so other windows cannot cover the face. RGB32
    // gives the reader opaque pixels in one known layout.
    return m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestFaceReader::knowsEveryFaceTheDrawsYield()
{
    // 15 eyes, 8 noses, 12 mouths and 11 colours.
    QCOMPARE(m_catalogue->faceCount(), 15 * 8 * 12 * 11);
}

void TestFaceReader::readsTheWindowsFace_data()
{
    QTest::addColumn<QString>("eyes");
    QTest::addColumn<QString>("nose");
    QTest::addColumn<QString>("mouth");
    QTest::addColumn<QString>("code");
    // The number of answers whose face looks exactly like this one, itself included. It is 1
    // unless some part is hidden.
    QTest::addColumn<int>("lookalikes");

    QTest::newRow("plain yellow smile") << ":" << "-" << ")" << "" << 1;
    QTest::newRow("white face") << ":" << "-" << ")" << "9" << 1;
    QTest::newRow("big cross, not the small one") << ":" << "-" << "X" << "" << 1;
    QTest::newRow("small cross") << ":" << "-" << "x" << "4" << 1;
    QTest::newRow("small tongue") << ";" << "o" << "p" << "0" << 1;
    QTest::newRow("backslash rises") << "8" << "=" << "\\" << "3" << 1;
    QTest::newRow("slash falls") << "B" << "O" << "/" << "5" << 1;
    QTest::newRow("closed eyes and a frown") << "|" << "-" << "(" << "" << 1;
    QTest::newRow("dots and a frown") << ":" << "-" << "(" << "" << 1;
    QTest::newRow("curl of hair") << "{" << "*" << "D" << "7" << 1;
    QTest::newRow("eye patch in a beer mug") << "%" << "!" << "|" << "1" << 1;
    QTest::newRow("hat and beard") << "O" << "#" << "O" << "8" << 1;
    // The mask covers the eyes: every eyes value shows this same face.
    QTest::newRow("mask hides the eyes") << "]" << "$" << "*" << "2" << 15;
}

void TestFaceReader::readsTheWindowsFace()
{
    QFETCH(QString, eyes);
    QFETCH(QString, nose);
    QFETCH(QString, mouth);
    QFETCH(QString, code);
    QFETCH(int, lookalikes);

    QString answer;
    const QImage shot = windowWith(eyes, nose, mouth, code, &answer);
    // The whole window is searched without a hint, so finding exactly one face also shows that
    // nothing else in the window is taken for one.
    const QVector<FaceCatalogue::Found> found = m_catalogue->locate(shot, ratio());
    QCOMPARE(found.size(), 1);
    // mapTo works in logical pixels and the screenshot in device pixels, hence the factor. A
    // picture at (10, 20) is found at (20, 40) when the ratio is 2.
    QCOMPARE(found.first().at, m_form->picture()->mapTo(m_form, QPoint(0, 0)) * ratio());
    // With the mask all 15 eyes values come back, so the real answer only has to be among them;
    // the count is checked separately.
    QVERIFY(found.first().answers.contains(answer));
    QCOMPARE(found.first().answers.size(), lookalikes);
}

void TestFaceReader::readsAtAGivenPlace()
{
    QString answer;
    const QImage shot = windowWith(QStringLiteral("'"), QStringLiteral("O"), QStringLiteral("o"),
                                   QStringLiteral("6"), &answer);
    const QPoint at = m_form->picture()->mapTo(m_form, QPoint(0, 0)) * ratio();
    // One answer exactly: nothing in this face is hidden, so no other answer may be listed.
    QCOMPARE(m_catalogue->read(shot, at, ratio()), QStringList{answer});
    // The reader does not search around the given place. One device pixel to the right is already
    // a miss, even at a ratio of 2, where that is half a logical pixel.
    QVERIFY(m_catalogue->read(shot, at + QPoint(1, 0), ratio()).isEmpty());
}

void TestFaceReader::onePixelOffIsNoFace()
{
    QString answer;
    QImage shot = windowWith(QStringLiteral("<"), QStringLiteral("-"), QStringLiteral("o"),
                             QString(), &answer);
    const QPoint at = m_form->picture()->mapTo(m_form, QPoint(0, 0)) * ratio();
    // Shows that the face is readable before it is damaged, so the empty results below can only
    // come from the changed pixel.
    QCOMPARE(m_catalogue->read(shot, at, ratio()), QStringList{answer});
    // One device pixel in the middle of the face, a colour no face picture has.
    const QPoint middle = at + QPoint(32, 32) * ratio();
    // The picture is 64 logical pixels wide and high, so its middle is 32 from the corner, or 64
    // device pixels at a ratio of 2.
    shot.setPixel(middle, qRgb(1, 2, 3));
    QVERIFY(m_catalogue->read(shot, at, ratio()).isEmpty());
    // The search over the whole window has to be as strict as reading at a known place, without
    // settling for a near match.
    QVERIFY(m_catalogue->locate(shot, ratio()).isEmpty());
}

void TestFaceReader::findsNoFaceWhereThereIsNone()
{
    QImage white(400, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    QVERIFY(m_catalogue->locate(white, 1).isEmpty());
    // From x = 380 only 20 of the 400 columns are left, too few for a face of 64. The reader must
    // answer with nothing instead of reading past the edge.
    QVERIFY(m_catalogue->read(white, QPoint(380, 0), 1).isEmpty());
}

QTEST_MAIN(TestFaceReader)
#include "test_facereader.moc"
