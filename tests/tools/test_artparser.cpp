// SPDX-License-Identifier: GPL-3.0-or-later
#include "artparser.h"

#include <QtTest>

// Feeds the parser source text from memory together with a file name, so no file needs to exist.
class TestArtParser : public QObject
{
    Q_OBJECT

private slots:
    void readsHeaderLegendAndGrid();
    void keyKeepsPunctuation_data();
    void keyKeepsPunctuation();
    void acceptsCommentsBlankLinesAndCrLf();
    void reportsFaultWithItsLine_data();
    void reportsFaultWithItsLine();
};

namespace {

// A 3 x 2 picture; each error row below breaks one thing in it.
const char *const goodIcon = "# a comment\n"
                             "name: tiny\n"
                             "key: :\n"
                             "description: two dots\n"
                             "format: ico16\n"
                             "size: 3 2\n"
                             "legend:\n"
                             ". transparent\n"
                             "K 000000\n"
                             "R FF0000\n"
                             "grid:\n"
                             "K.K\n"
                             ".R.\n";

// Changes the first occurrence only, so `from` must be long enough to pick out the intended line.
std::string replaced(const std::string &text, const std::string &from, const std::string &to)
{
    std::string result = text;
    const auto at = result.find(from);
    // A pattern that is not in the text means the row's edit no longer fits goodIcon, so a debug
    // build stops here.
    Q_ASSERT(at != std::string::npos);
    result.replace(at, from.size(), to);
    return result;
}

} // namespace

void TestArtParser::readsHeaderLegendAndGrid()
{
    ArtError error;
    // The folders in front do not matter to the name check: "tiny" fits art/eyes/tiny.art.
    const auto picture = ArtParser::parse(goodIcon, "art/eyes/tiny.art", &error);
    QVERIFY2(picture, error.toString().c_str());
    QCOMPARE(picture->name, std::string("tiny"));
    QCOMPARE(picture->key, std::string(":"));
    QCOMPARE(picture->description, std::string("two dots"));
    QCOMPARE(picture->format, ArtPicture::Format::Ico16);
    QCOMPARE(picture->width, 3);
    QCOMPARE(picture->height, 2);
    QCOMPARE(picture->legend.size(), std::size_t(3));
    // An icon's transparent entry may stand without a colour; a gif's may not, as an error row
    // below shows.
    QVERIFY(picture->legend[0].transparent);
    QVERIFY(!picture->legend[0].hasColour);
    QCOMPARE(picture->legend[2].symbol, 'R');
    QCOMPARE(picture->legend[2].rgb, 0xFF0000u);
    // Pixels are legend indices, row by row from the top. With '.' as 0, K as 1 and R as 2, "K.K"
    // gives 1 0 1 and ".R." gives 0 2 0.
    const std::vector<std::uint8_t> expected = {1, 0, 1, 0, 2, 0};
    QCOMPARE(picture->pixels, expected);
    // The ending follows from the format, the rest from the name.
    QCOMPARE(picture->fileName(), std::string("tiny.ico"));
}

// Each row puts another key: line into goodIcon and gives the key that must come out.
void TestArtParser::keyKeepsPunctuation_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::newRow("colon") << "key: :" << ":";
    // A '#' opens a comment only at the start of a line, not inside a value.
    QTest::newRow("hash") << "key: #" << "#";
    QTest::newRow("backslash") << "key: \\" << "\\";
    // An empty key is a valid value, not a fault.
    QTest::newRow("empty") << "key:" << "";
    QTest::newRow("empty with a blank") << "key: " << "";
    QTest::newRow("trailing blanks dropped") << "key: |  " << "|";
}

void TestArtParser::keyKeepsPunctuation()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    const std::string source = replaced(goodIcon, "key: :", line.toStdString());
    ArtError error;
    const auto picture = ArtParser::parse(source, "tiny.art", &error);
    QVERIFY2(picture, error.toString().c_str());
    QCOMPARE(QString::fromStdString(picture->key), key);
}

void TestArtParser::acceptsCommentsBlankLinesAndCrLf()
{
    // Every line ends in CR LF; a carriage return left on would spoil the values and make the grid
    // line too long. The key and description are left out on purpose, as both are optional.
    std::string source = "name: tiny\r\n"
                         "format: gif\r\n"
                         "\r\n"
                         "size: 2 1\r\n"
                         "legend:\r\n"
                         "# the ground\r\n"
                         "a 102030 transparent\r\n"
                         "b abcdef\r\n"
                         "grid:\r\n"
                         "ba\r\n"
                         "\r\n"
                         "# trailing notes are fine\r\n";
    ArtError error;
    const auto picture = ArtParser::parse(source, "tiny.art", &error);
    QVERIFY2(picture, error.toString().c_str());
    QCOMPARE(picture->format, ArtPicture::Format::Gif);
    // The index is the entry's place in the legend, and 'a' comes first.
    QCOMPARE(picture->transparentIndex(), 0);
    QCOMPARE(picture->legend[0].rgb, 0x102030u);
    // Hex digits may be lower case.
    QCOMPARE(picture->legend[1].rgb, 0xABCDEFu);
    // "ba" reads as entry 1, then entry 0. The blank line and the note after it are accepted
    // because the one grid line that size asks for is already there.
    QCOMPARE(picture->pixels, (std::vector<std::uint8_t>{1, 0}));
    QVERIFY(picture->key.empty());
}

void TestArtParser::reportsFaultWithItsLine_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    const std::string good = goodIcon;
    // The default file name fits "name: tiny", so the name check stays quiet in rows about other
    // faults.
    auto row = [&](const char *name, const std::string &source, int line, const char *message,
                   const char *fileName = "tiny.art") {
        QTest::newRow(name) << QString::fromStdString(source) << fileName << line << message;
    };
    row("unknown format", replaced(good, "format: ico16", "format: png"), 5,
        "unknown format 'png'");
    row("grid line too short", replaced(good, "K.K\n", "K.\n"), 12,
        "grid line 1 has 2 characters, size gives 3");
    row("grid line too long", replaced(good, ".R.\n", ".R..\n"), 13,
        "grid line 2 has 4 characters, size gives 3");
    row("too few grid lines", replaced(good, ".R.\n", ""), 11, "grid ends after 1 of the 2 lines");
    // The extra line is the fourteenth, one past the end of goodIcon.
    row("too many grid lines", good + "KKK\n", 14, "more grid lines than the 2");
    // Columns count from 1, so the G in ".G." is in column 2.
    row("character missing from the legend", replaced(good, ".R.\n", ".G.\n"), 13,
        "character 'G' in column 2 is not in the legend");
    // While grid lines are still due, '#' is a picture character like any other and must be in the
    // legend.
    row("comment inside the grid", replaced(good, ".R.\n", "#R.\n"), 13,
        "character '#' in column 1 is not in the legend");
    row("duplicate legend character", replaced(good, "R FF0000", "K FF0000"), 10,
        "legend character 'K' already given on line 9");
    row("colour too short", replaced(good, "R FF0000", "R FF000"), 10, "bad colour 'FF000'");
    row("colour not hex", replaced(good, "R FF0000", "R FF00G0"), 10, "bad colour 'FF00G0'");
    // One step away from the valid FF0000: a colour must match exactly and is not rounded to the
    // nearest.
    row("icon colour outside the 16", replaced(good, "R FF0000", "R FE0000"), 10,
        "colour FE0000 is not one of the 16 standard icon colours");
    row("gif transparency without colour", replaced(good, "format: ico16", "format: gif"), 8,
        "a gif's transparent entry keeps a colour");
    row("second gif transparent entry",
        replaced(replaced(replaced(good, "format: ico16", "format: gif"), ". transparent",
                          ". 000000 transparent"),
                 "R FF0000", "R FF0000 transparent"),
        10, "a gif has one transparent entry");
    row("word after the colour", replaced(good, "R FF0000", "R FF0000 opaque"), 10,
        "unexpected 'opaque'");
    row("unknown field", replaced(good, "description:", "colour:"), 4, "unknown field 'colour'");
    row("field twice", replaced(good, "size: 3 2\n", "size: 3 2\nsize: 3 2\n"), 7,
        "field 'size' given twice");
    row("bad size", replaced(good, "size: 3 2", "size: 3"), 6, "size must be");
    row("zero size", replaced(good, "size: 3 2", "size: 0 2"), 6, "size must be");
    // The limit is reported at the size: line, before the three-wide grid could be found not to
    // fit.
    row("icon too big", replaced(good, "size: 3 2", "size: 300 2"), 6, "at most 256 pixels");
    // The text itself is sound here; only the file name disagrees, and the fault is put on the
    // name: line.
    row("name differs from the file", good, 2, "name 'tiny' needs the file name tiny.art",
        "art/eyes/Image1.art");
    row("name with a dot", replaced(good, "name: tiny", "name: ti.ny"), 2,
        "name 'ti.ny' may hold only");
    row("no format", replaced(good, "format: ico16\n", ""), 6, "no format: line before legend:");
    // The cut leaves ten lines, and the fault is put on the last of them.
    row("no grid", good.substr(0, good.find("grid:")), 10, "no grid: line");
    row("grid before legend", replaced(good, "legend:", "grid:"), 7, "grid: before legend:");
    row("legend line without colour", replaced(good, "R FF0000", "R"), 10,
        "expected '<char> RRGGBB'");
}

void TestArtParser::reportsFaultWithItsLine()
{
    QFETCH(QString, source);
    QFETCH(QString, fileName);
    QFETCH(int, line);
    QFETCH(QString, message);

    ArtError error;
    const auto picture = ArtParser::parse(source.toStdString(), fileName.toStdString(), &error);
    // A fault yields no picture at all, not a partly filled one.
    QVERIFY(!picture);
    QCOMPARE(QString::fromStdString(error.file), fileName);
    QCOMPARE(error.line, line);
    // Rows give only the telling part of a message, so this looks for it anywhere in the text.
    QVERIFY2(QString::fromStdString(error.message).contains(message), error.message.c_str());
    // The full text has the form "tiny.art:5: error: ...", with the file name as it was passed in.
    QVERIFY(QString::fromStdString(error.toString())
                .startsWith(fileName + ":" + QString::number(line) + ": error: "));
}

// Parsing text needs no application object, so none is created.
QTEST_APPLESS_MAIN(TestArtParser)
#include "test_artparser.moc"
