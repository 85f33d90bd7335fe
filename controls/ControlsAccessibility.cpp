// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlsAccessibility.h"

#include "AccessibleCmdButton.h"
#include "AccessibleGroupBox.h"
#include "xpcmdbutton.h"
#include "xpgroupbox.h"

#include <QAccessible>

namespace {

// Supplies accessible interfaces for the two skinned controls, chosen by the object's type. For
// another object the factory returns null, which leaves Qt to try its other factories.
QAccessibleInterface *skinnedControl(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<xpcmdbutton *>(object))
        return new AccessibleCmdButton(button);
    if (auto *groupBox = qobject_cast<xpgroupbox *>(object))
        return new AccessibleGroupBox(groupBox);
    return nullptr;
}

} // namespace

void installControlsAccessibility()
{
    // A function's static is initialised on the first call alone, so later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(skinnedControl);
        return true;
    }();
    Q_UNUSED(installed);
}
