// SPDX-License-Identifier: GPL-3.0-or-later
#include "artparser.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the built compiler the way the build does, on fixture sources.
class TestArtc : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and before each row of a data-driven one.
    void init();
    void writesIconThatQtReadsWithItsMask();
    void writesBarePixelsAsTheIconShowsThem();
    void failsWithFileAndLine_data();
    void failsWithFileAndLine();

private:
    // Returns the exit code, or -1 if the compiler did not finish or crashed. `errors` is filled
    // only when the process finished.
    int run(const QString &source, const QString &output, QString *errors);

    // One folder serves every test of the class, so files written by one test are still there for
    // the next.
    QTemporaryDir m_dir;
};

namespace {

QString fixture(const QString &name)
{
    // FIXTURES has to be a string literal, since it is joined to the slash before the program
    // runs.
    return QStringLiteral(FIXTURES "/") + name;
}

} // namespace

void TestArtc::init()
{
    // A failed check here makes Qt Test skip the test function that was about to run.
    QVERIFY(m_dir.isValid());
}

int TestArtc::run(const QString &source, const QString &output, QString *errors)
{
    QProcess artc;
    // The arguments go as a list, not through a shell, so paths with spaces need no quoting.
    artc.start(QStringLiteral(ARTC), {source, output});
    // This is also false when the program could not be started, not only after ten seconds.
    if (!artc.waitForFinished(10000))
        return -1;
    *errors = QString::fromLocal8Bit(artc.readAllStandardError());
    // A crash becomes -1, so that callers can tell it from an error the compiler reported itself.
    return artc.exitStatus() == QProcess::NormalExit ? artc.exitCode() : -1;
}

// Parses the same source in the test's own process and holds each pixel Qt decodes from the icon
// against the legend entry found there.
void TestArtc::writesIconThatQtReadsWithItsMask()
{
    const QString output = m_dir.filePath("badge.ico");
    QString errors;
    QCOMPARE(run(fixture("badge.art"), output, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));

    QFile source(fixture("badge.art"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    ArtError error;
    // The parser compares the name: field with this file name, so it must be the real one.
    const auto picture = ArtParser::parse(source.readAll().toStdString(), "badge.art", &error);
    QVERIFY2(picture, error.toString().c_str());

    QImageReader reader(output);
    QCOMPARE(reader.format(), QByteArray("ico"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(32, 32));
    QVERIFY(image.hasAlphaChannel());
    int clear = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const auto &entry = picture->entryAt(x, y);
            const QRgb pixel = image.pixel(x, y);
            const QString where = QString("(%1, %2)").arg(x).arg(y);
            if (entry.transparent) {
                // Only the alpha counts here, because an icon may keep a colour under its mask.
                QVERIFY2(qAlpha(pixel) == 0, qPrintable(where));
                ++clear;
            } else {
                QVERIFY2(qAlpha(pixel) == 255, qPrintable(where));
                // The alpha byte is masked off, as entry.rgb holds RRGGBB alone.
                QVERIFY2((pixel & 0xFFFFFF) == entry.rgb, qPrintable(where));
            }
        }
    }
    // Without one clear pixel in the fixture, the transparent branch above would have tested
    // nothing.
    QVERIFY(clear > 0);
    // These fixed points do not go through the parser, so they catch a misreading that the loop
    // would find on both sides.
    QCOMPARE(image.pixel(0, 0) >> 24, 0u);
    QCOMPARE(image.pixel(11, 10), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(19, 10), qRgb(255, 0, 255));
    QCOMPARE(image.pixel(15, 26), qRgb(128, 128, 128));
    QCOMPARE(image.pixel(15, 20), qRgb(0, 0, 0));
}

void TestArtc::writesBarePixelsAsTheIconShowsThem()
{
    // The two runs differ only in the output's ending, which selects what is written.
    const QString icon = m_dir.filePath("badge.ico");
    const QString bare = m_dir.filePath("badge.rgba");
    QString errors;
    QCOMPARE(run(fixture("badge.art"), icon, &errors), 0);
    QCOMPARE(run(fixture("badge.art"), bare, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));

    QFile file(bare);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pixels = file.readAll();
    // 4096 bytes exactly, so there is no room for a header or padding.
    QCOMPARE(pixels.size(), 32 * 32 * 4);
    // A transparent pixel is all zeros, whatever colour the icon keeps under its mask.
    QCOMPARE(pixels.left(4), QByteArray(4, '\0'));
    // The image borrows the bytes of `pixels` without copying them, so that array must outlive it.
    const QImage shown(reinterpret_cast<const uchar *>(pixels.constData()), 32, 32,
                       QImage::Format_RGBA8888);
    // Both sides are brought to one format first, because images of different formats do not
    // compare equal.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
             QImage(icon).convertToFormat(QImage::Format_ARGB32));
}

void TestArtc::failsWithFileAndLine_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    QTest::newRow("short grid line")
        << fixture("shortline.art") << "shortline.gif"
        << fixture("shortline.art") + ":12: error: grid line 3 has 3 characters";
    QTest::newRow("output named for another format")
        << fixture("badge.art") << "badge.gif" << "ends in .ico";
    // With no source to read there is no line to name, so the message goes from the path straight
    // to the error.
    QTest::newRow("missing source")
        << fixture("absent.art") << "absent.gif" << fixture("absent.art") + ": error: cannot read";
}

void TestArtc::failsWithFileAndLine()
{
    QFETCH(QString, source);
    QFETCH(QString, output);
    QFETCH(QString, message);
    QString errors;
    const int code = run(source, m_dir.filePath(output), &errors);
    // Zero would be success and -1 a crash or timeout; only an exit code the compiler chose itself
    // passes.
    QVERIFY2(code > 0, qPrintable(QString::number(code)));
    QVERIFY2(errors.contains(message), qPrintable(errors));
    // A failed run must leave no output behind. This holds as a check because no other test writes
    // these names into the shared folder.
    QVERIFY(!QFile::exists(m_dir.filePath(output)));
}

QTEST_MAIN(TestArtc)
#include "test_artc.moc"
