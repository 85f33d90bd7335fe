// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleSkinnedControl.h"

#include "SkinnedControl.h"

// Names a skinned control for assistive technology. A name set on the widget wins; an empty one
// falls back to the virtual captionName, which a subclass can override without touching text.
AccessibleSkinnedControl::AccessibleSkinnedControl(SkinnedControl *control,
                                                   QAccessible::Role role)
    : QAccessibleWidget(control, role)
{
}

SkinnedControl *AccessibleSkinnedControl::control() const
{
    // The constructor accepts nothing but a SkinnedControl, so this cast holds.
    return static_cast<SkinnedControl *>(widget());
}

QString AccessibleSkinnedControl::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? captionName() : name;
    }
    return QAccessibleWidget::text(t);
}

QString AccessibleSkinnedControl::captionName() const
{
    return control()->Caption();
}
