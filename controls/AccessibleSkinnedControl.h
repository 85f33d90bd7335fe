// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class SkinnedControl;

// A skinned control as assistive technology sees it: named by its caption unless a host gave it
// a name of its own.
class AccessibleSkinnedControl : public QAccessibleWidget
{
public:
    AccessibleSkinnedControl(SkinnedControl *control, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;

protected:
    SkinnedControl *control() const;
    // The name the caption gives, as a player reads it on the control.
    virtual QString captionName() const;
};
