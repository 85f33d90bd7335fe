// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextField.h"

TextField::TextField(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

void TextField::setText(const QString &text)
{
    if (text == m_text)
        return;
    // Stored before the signal, so a slot that calls text() reads the new value.
    m_text = text;
    emit Change();
}
