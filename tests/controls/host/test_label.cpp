// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label.h"

#include <QSignalSpy>
#include <QtTest>

// The caption label the skinned controls are built with.
class TestLabel : public QObject
{
    Q_OBJECT
private slots:
    void everyAssignmentTellsAfterSizing();
    // Qt Test calls a slot whose name ends in _data first, to fill the table for the slot of the
    // same name without it. The pairs must therefore be renamed together.
    void drawsAsAStockLabel_data();
    void drawsAsAStockLabel();
    void sizesAsAStockLabel_data();
    void sizesAsAStockLabel();
    void keptMeasuresFollowFontAndAlignment();
};

// The handler notes the label's size at the moment Change is raised. A signal sent before the
// resize would put an outdated size in the list, which the comparisons below would show.
void TestLabel::everyAssignmentTellsAfterSizing()
{
    Label label;
    label.setAutoSize(true);
    QList<QSize> sizes;
    connect(&label, &Label::Change, [&] { sizes << label.size(); });
    label.setCaption(QStringLiteral("Smiley"));
    // The same text again must still raise Change, so three assignments give three entries, the
    // first two equal.
    label.setCaption(QStringLiteral("Smiley"));
    label.setCaption(QStringLiteral("Smiley and more"));
    QCOMPARE(sizes.size(), 3);
    QCOMPARE(sizes.at(1), sizes.at(0));
    QVERIFY(sizes.at(2).width() > sizes.at(0).width());
    // The last size noted inside the signal is already the final one, since it matches the hint
    // asked for afterwards.
    QCOMPARE(sizes.at(2), label.sizeHint());
}

void TestLabel::drawsAsAStockLabel_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    // The value streamed must have the column's own type. A bare Qt::AlignCenter is a plain enum
    // value, hence the explicit Qt::Alignment.
    QTest::newRow("centred") << Qt::Alignment(Qt::AlignCenter);
    QTest::newRow("left") << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// The label keeps its caption laid out between paintings; after a change of text or font it
// must look exactly as a stock label with the same text does.
void TestLabel::drawsAsAStockLabel()
{
    QFETCH(Qt::Alignment, alignment);
    QWidget window;
    window.resize(200, 80);
    auto *ours = new Label(&window);
    auto *stock = new QLabel(&window);
    // A QLabel guesses by default whether its text is rich text. Plain text is forced so that both
    // labels treat the caption as literal characters.
    stock->setTextFormat(Qt::PlainText);
    // A braced list needs one element type, so the cast to QLabel * lets one loop give both labels
    // the same alignment and text colour. A difference in either would fail the image comparison.
    for (QLabel *label : {static_cast<QLabel *>(ours), stock}) {
        label->setAlignment(alignment);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, QColor(0, 70, 213));
        label->setPalette(p);
    }
    ours->setAutoSize(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QFont big(QStringLiteral("DejaVu Sans"), 14);
    // Each step after the first changes one thing: the second only the text, the third only the
    // font. A layout kept from the step before would therefore show up in the picture.
    const QList<QPair<QString, QFont>> steps = {{QStringLiteral("Smiley"), QFont()},
                                                {QStringLiteral("Démarrer"), QFont()},
                                                {QStringLiteral("Démarrer"), big}};
    for (const auto &step : steps) {
        ours->setFont(step.second);
        ours->setCaption(step.first);
        // The spare 10 by 4 pixels make the alignment visible. In a label that fits its text
        // exactly, centred and left-aligned captions could look alike.
        ours->resize(ours->width() + 10, ours->height() + 4);
        stock->setFont(step.second);
        stock->setText(step.first);
        // The stock label takes our size rather than its own hint, because images of different
        // sizes never compare equal.
        stock->resize(ours->size());
        QCOMPARE(ours->grab().toImage(), stock->grab().toImage());
    }
}

void TestLabel::sizesAsAStockLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("margin");

    QFont layout;
    // The families are tried in order, so the second serves where the first is not installed. The
    // size goes through setPointSizeF because the QFont constructor takes whole points only.
    layout.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    layout.setPointSizeF(8.25);
    const QFont bold(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("button caption") << QStringLiteral("Démarrer") << centred << layout << 0;
    QTest::newRow("frame caption") << QStringLiteral("Smiley") << left << layout << 0;
    QTest::newRow("design caption") << QStringLiteral("xpcmdbutton") << centred << QFont() << 0;
    // The rows from here on are texts whose size is easy to get wrong by adding up glyph widths: a
    // trailing space, an ampersand, a line break, a tab and right-to-left letters.
    QTest::newRow("trailing space") << QStringLiteral("Verifier ") << centred << layout << 0;
    QTest::newRow("ampersand") << QStringLiteral("&Scores") << centred << bold << 0;
    QTest::newRow("two lines") << QStringLiteral("Bien\nFaux") << left << bold << 0;
    QTest::newRow("tab") << QStringLiteral("a\tb") << left << layout << 0;
    // Four Hebrew letters, written as escapes. The row asks for left alignment although the text
    // itself runs from right to left.
    QTest::newRow("right to left") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD") << left << bold
                                   << 0;
    QTest::newRow("right aligned") << QStringLiteral("Smiley") << Qt::Alignment(Qt::AlignRight)
                                   << QFont() << 0;
    // The only row whose margin is not zero. The margin has to be part of the size the label gives
    // itself, as it is part of the stock label's hint.
    QTest::newRow("with a margin") << QStringLiteral("Smiley") << left << layout << 3;
}

// A label that sizes itself takes exactly the size a stock label asks for the same text.
void TestLabel::sizesAsAStockLabel()
{
    QFETCH(QString, text);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(QFont, font);
    QFETCH(int, margin);
    // The window is never shown here, so the label has to size itself on assignment and not wait
    // for a show or paint event.
    QWidget window;
    auto *ours = new Label(&window);
    auto *stock = new QLabel(&window);
    stock->setTextFormat(Qt::PlainText);
    for (QLabel *label : {static_cast<QLabel *>(ours), stock}) {
        label->setAlignment(alignment);
        label->setMargin(margin);
    }
    ours->setAutoSize(true);
    ours->setFont(font);
    ours->setCaption(text);
    stock->setFont(font);
    stock->setText(text);
    QCOMPARE(ours->size(), stock->sizeHint());
    // Only the font changes now and no caption is assigned, so the label must measure itself again
    // on the font change alone.
    ours->setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    stock->setFont(ours->font());
    QCOMPARE(ours->size(), stock->sizeHint());
}

// Measures are kept between labels; a caption met again in another font or alignment, or after
// more captions than are kept, still takes the stock label's size.
void TestLabel::keptMeasuresFollowFontAndAlignment()
{
    QFont layout;
    layout.setFamilies({QStringLiteral("DejaVu Sans")});
    layout.setPointSizeF(8.25);
    const QFont big(QStringLiteral("DejaVu Sans"), 20);
    const QFont bold(QStringLiteral("DejaVu Sans"), 8, QFont::Bold);
    QWidget window;
    auto *ours = new Label(&window);
    auto *stock = new QLabel(&window);
    stock->setTextFormat(Qt::PlainText);
    ours->setAutoSize(true);
    // Returns a bool and leaves the verdict to the caller: QVERIFY returns from the function it
    // stands in without a value, which a lambda returning bool cannot do. The two labels are
    // reused for each call, so anything left over from the previous caption, font or alignment
    // would show as a wrong size.
    const auto check = [&](const QString &text, const QFont &font, Qt::Alignment alignment) {
        for (QLabel *label : {static_cast<QLabel *>(ours), stock}) {
            label->setAlignment(alignment);
            label->setFont(font);
        }
        ours->setCaption(text);
        stock->setText(text);
        return ours->size() == stock->sizeHint();
    };
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The second round meets the same combinations again, when measures kept from the first may
    // answer. One text in three fonts, then one tabbed text in two alignments, would get a wrong
    // size if they shared a measure.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(check(QStringLiteral("Verifier"), layout, centred));
        QVERIFY(check(QStringLiteral("Verifier"), big, centred));
        QVERIFY(check(QStringLiteral("Verifier"), bold, centred));
        QVERIFY(check(QStringLiteral("Verifier\tFin"), layout, right));
        QVERIFY(check(QStringLiteral("Verifier\tFin"), layout, centred));
    }
    // The length runs from 1 to 40 letters and starts over, while the font alternates. As 40 is
    // even, a length always comes with the same font: numbers 1, 41, 81 and 121 all give two
    // letters in the big font. That makes 40 different combinations, each met three or four times
    // with 39 others in between.
    for (int number = 0; number < 150; ++number)
        QVERIFY2(check(QString(number % 40 + 1, QLatin1Char('W')), number % 2 ? big : layout,
                       centred),
                 qPrintable(QString::number(number)));
}

QTEST_MAIN(TestLabel)
#include "test_label.moc"
