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

} // namespace Decimal
