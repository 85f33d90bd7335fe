// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MessageBox.h"

#include <QList>
#include <QStringList>

#include <functional>

// Records every message, and over which window, instead of waiting for a player; `onShow` lets a
// test look at the program while a box would be open.
class MessageRecorder : public MessageBox
{
public:
    void show(QWidget *parent, const QString &text) override
    {
        texts << text;
        parents << parent;
        if (onShow)
            onShow(text);
    }

    QStringList texts;
    QList<QWidget *> parents;
    std::function<void(const QString &)> onShow;
};
