/*
 * Checks that Label reports every caption assignment once it has its new size, and that it paints
 * as a plain QLabel does. The first test records the label's size inside the Change handler, so
 * the order of sizing and telling is visible. The second takes one label of each kind through the
 * same captions and fonts and compares their pictures after every step.
 */
#include "Label.h"

#include <QSignalSpy>
#include <QtTest>

// The caption label the skinned controls are built with.
class TestLabel : public QObject
{
    Q_OBJECT
private slots:
    void everyAssignmentTellsAfterSizing();
    void drawsAsAStockLabel_data();
    void drawsAsAStockLabel();
};

void TestLabel::everyAssignmentTellsAfterSizing()
{
    Label label;
    label.setAutoSize(true);
    QList<QSize> sizes;
    connect(&label, &Label::Change, [&] { sizes << label.size(); });
    label.setCaption(QStringLiteral("Smiley"));
    // The same caption again must still be told, which is why three assignments give three sizes.
    label.setCaption(QStringLiteral("Smiley"));
    label.setCaption(QStringLiteral("Smiley and more"));
    QCOMPARE(sizes.size(), 3);
    QCOMPARE(sizes.at(1), sizes.at(0));
    QVERIFY(sizes.at(2).width() > sizes.at(0).width());
    QCOMPARE(sizes.at(2), label.sizeHint());
}

void TestLabel::drawsAsAStockLabel_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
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
    stock->setTextFormat(Qt::PlainText);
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
    // The second step changes just the text and the third just the font, so a layout kept from the
    // step before would show in either case.
    const QList<QPair<QString, QFont>> steps = {{QStringLiteral("Smiley"), QFont()},
                                                {QStringLiteral("Démarrer"), QFont()},
                                                {QStringLiteral("Démarrer"), big}};
    for (const auto &step : steps) {
        ours->setFont(step.second);
        ours->setCaption(step.first);
        // The added 10 by 4 pixels leave room around the text, so the alignment decides where it
        // lands. The stock label copies this size below and must therefore be resized second.
        ours->resize(ours->width() + 10, ours->height() + 4);
        stock->setFont(step.second);
        stock->setText(step.first);
        stock->resize(ours->size());
        QCOMPARE(ours->grab().toImage(), stock->grab().toImage());
    }
}

QTEST_MAIN(TestLabel)
#include "tst_label.moc"
