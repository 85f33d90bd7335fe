// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

// Gives a plain widget the role of the standard control it stands for (a picture box is an
// image), for accessibility clients. Call it before anything has asked about the widget.
namespace AccessibleRole {

void set(QWidget *widget, QAccessible::Role role);

} // namespace AccessibleRole
