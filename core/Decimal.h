// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Numbers the game keeps are decimal integers held as text in shortest form: no sign, no leading
// zeros, no spaces, no decimal point.
namespace Decimal {

// The number a shortest-form text stands for; nothing for any other text, or one too large.
std::optional<qint64> toNumber(const QString &text);
QString fromNumber(qint64 number);

// Whether the text is a decimal integer at all, shortest form or not: ASCII digits only, leading
// zeros allowed, no sign, no space, no decimal point.
bool isInteger(const QString &text);
// Orders two such integers by the numbers they stand for, whatever their length: less than zero
// when a is the smaller, zero when they are equal ("05" and "5"), greater than zero otherwise.
int compare(const QString &a, const QString &b);

} // namespace Decimal
