// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// A text holder that tells of every change of its text before the assignment returns. The game
// keeps the parts of the smiley in such fields and hangs its reactions on their notifications.
class TextField : public QObject
{
    Q_OBJECT
public:
    explicit TextField(const QString &name, QObject *parent = nullptr);

    QString text() const { return m_text; }
    // Assigning the text it already holds changes nothing and tells nobody.
    void setText(const QString &text);

signals:
    void Change();

private:
    QString m_text;
};
