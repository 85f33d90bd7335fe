// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AccessibleSkinnedControl.h"

class xpcmdbutton;

// The skinned button as a push button, pressed through the press action.
// Its caption label is part of the button, not a child of its own.
class AccessibleCmdButton : public AccessibleSkinnedControl
{
public:
    explicit AccessibleCmdButton(xpcmdbutton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

protected:
    // The caption without the marker of its access key.
    QString captionName() const override;

private:
    xpcmdbutton *button() const;
};
