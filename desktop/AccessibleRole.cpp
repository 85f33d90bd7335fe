// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleRole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char RoleProperty[] = "mirthwickAccessibleRole";

QAccessibleInterface *widgetWithRole(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    // A widget never passed to set() lacks the property; null lets Qt go on to its other
    // factories.
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
}

} // namespace

namespace AccessibleRole {

void set(QWidget *widget, QAccessible::Role role)
{
    // The initialiser of a static runs once, so the first call installs the factory and later ones
    // only set the property.
    static const bool installed = [] {
        QAccessible::installFactory(widgetWithRole);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(RoleProperty, int(role));
}

} // namespace AccessibleRole
