// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class SettingsStore;

// The scores window: the stored best record in one sentence. It reads the store itself, once,
// when it is loaded, and is not refreshed while it stays open; closing it unloads it.
class Form2 : public QWidget
{
    Q_OBJECT
public:
    // Loading the window runs its load step. It is shown with no owner.
    explicit Form2(SettingsStore &store, QWidget *parent = nullptr);

    QLabel *label1() const { return m_label1; }

    static QString sentence(const QString &score, const QString &time);

private:
    void Form_Load(SettingsStore &store);
    void fitSentence();

    QLabel *m_label1 = nullptr;
    QString m_storedTime;
    QString m_storedScore;
};
