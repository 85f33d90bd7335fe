// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// Every message the game shows goes through here, so that a test can record the texts instead of
// waiting on a modal box that nobody will dismiss.
class MessageBox
{
public:
    MessageBox() = default;
    Q_DISABLE_COPY_MOVE(MessageBox)
    virtual ~MessageBox() = default;
    // Returns once the player has dismissed the box.
    virtual void show(QWidget *parent, const QString &text) = 0;
};

// The real box: modal, one OK button, no icon, the game's title, and the text shown as plain text
// because it can carry the player's own input.
class DialogMessageBox : public MessageBox
{
public:
    void show(QWidget *parent, const QString &text) override;
};

QString applicationTitle();
