// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleCmdButton.h"

#include "PressGate.h"
#include "xpcmdbutton.h"

#include <QKeySequence>

AccessibleCmdButton::AccessibleCmdButton(xpcmdbutton *button)
    : AccessibleSkinnedControl(button, QAccessible::Button)
{
}

xpcmdbutton *AccessibleCmdButton::button() const
{
    return static_cast<xpcmdbutton *>(widget());
}

QString AccessibleCmdButton::text(QAccessible::Text t) const
{
    if (t == QAccessible::Accelerator) {
        const QKeySequence key = QKeySequence::mnemonic(button()->Caption());
        return key.toString(QKeySequence::NativeText);
    }
    return AccessibleSkinnedControl::text(t);
}

QString AccessibleCmdButton::captionName() const
{
    return QString(button()->Caption()).remove(QLatin1Char('&'));
}

QAccessible::State AccessibleCmdButton::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    st.invisible = !widget()->isVisible();
    st.disabled = !widget()->isEnabled();
    return st;
}

QStringList AccessibleCmdButton::actionNames() const
{
    return {pressAction()};
}

void AccessibleCmdButton::doAction(const QString &actionName)
{
    // Only a button a player could click, as things stand: a hidden one stands in the stack under
    // the one on view, and pressing it would grade a round that is not being played; under a
    // modal box, or in a window shut to input, a press would open a second box over the first.
    if (actionName == pressAction() && PressGate::admits(widget()))
        emit button()->Click();
}

QStringList AccessibleCmdButton::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != pressAction())
        return {};
    const QString key = text(QAccessible::Accelerator);
    return key.isEmpty() ? QStringList() : QStringList{key};
}
