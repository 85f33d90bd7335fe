// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AccessibleSkinnedControl.h"

class xpgroupbox;

// The skinned group box as a grouping. Its caption label and its picture
// holder belong to the frame; the controls placed in it are its children.
class AccessibleGroupBox : public AccessibleSkinnedControl
{
public:
    explicit AccessibleGroupBox(xpgroupbox *groupBox);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QWidget *> placedControls() const;
};
