// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleGroupBox.h"

#include "xpgroupbox.h"

// Presents the widgets placed in a group box as its accessible children. The count, the lookup by
// index and the reverse lookup each build the same filtered list afresh, so their numbering agrees
// as long as the box's children stay as they are between calls.
AccessibleGroupBox::AccessibleGroupBox(xpgroupbox *groupBox)
    : AccessibleSkinnedControl(groupBox, QAccessible::Grouping)
{
}

QList<QWidget *> AccessibleGroupBox::placedControls() const
{
    const auto *groupBox = static_cast<xpgroupbox *>(widget());
    QList<QWidget *> controls;
    for (QObject *child : groupBox->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow() && !groupBox->isOwnPart(control))
            controls << control;
    }
    return controls;
}

int AccessibleGroupBox::childCount() const
{
    return int(placedControls().size());
}

QAccessibleInterface *AccessibleGroupBox::child(int index) const
{
    const QList<QWidget *> controls = placedControls();
    if (index < 0 || index >= controls.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(controls.at(index));
}

int AccessibleGroupBox::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // An interface whose object is no widget casts to null, which the list never holds, so the
    // answer is -1.
    return int(placedControls().indexOf(qobject_cast<QWidget *>(child->object())));
}
