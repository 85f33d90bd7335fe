// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextField.h"

#include <QSignalSpy>
#include <QTest>

// Checks that a text field emits its change signal while the assignment is still running, and only
// when the new text differs from the old.
class TestTextField : public QObject
{
    Q_OBJECT
private slots:
    void textFieldTellsOfChangesOnly();
};

void TestTextField::textFieldTellsOfChangesOnly()
{
    TextField field(QStringLiteral("Text2"));
    QString seen;
    connect(&field, &TextField::Change, this, [&] { seen = field.text(); });
    // Set up before the first assignment, so the expected counts take in the whole run.
    QSignalSpy changes(&field, &TextField::Change);
    field.setText(QStringLiteral(":"));
    // The notification ran inside the assignment.
    QCOMPARE(seen, QStringLiteral(":"));
    field.setText(QStringLiteral(":"));
    QCOMPARE(changes.count(), 1);
    field.setText(QString());
    QCOMPARE(changes.count(), 2);
}

QTEST_GUILESS_MAIN(TestTextField)
#include "test_textfield.moc"
