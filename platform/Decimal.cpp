// SPDX-License-Identifier: GPL-3.0-or-later
#include "Decimal.h"

#include <limits>

namespace Decimal {

std::optional<qint64> toNumber(const QString &text)
{
    // "0" alone passes, while "07" is refused.
    if (text.isEmpty() || (text.size() > 1 && text.front() == u'0'))
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Tested before multiplying, since signed overflow is undefined. For 9223372036854775807
        // the last digit 7 still fits the bound; an 8 there would be refused.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

QString fromNumber(qint64 number)
{
    return QString::number(number);
}

} // namespace Decimal
