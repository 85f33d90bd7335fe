// SPDX-License-Identifier: GPL-3.0-or-later
#include "Decimal.h"

#include <algorithm>
#include <limits>

namespace Decimal {

std::optional<qint64> toNumber(const QString &text)
{
    // A lone "0" passes, but "05" gives nothing.
    if (text.isEmpty() || (text.size() > 1 && text.front() == u'0'))
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Tested before the multiplication, since signed overflow is undefined: after
        // 922337203685477580 a 7 still fits, an 8 is refused.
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

bool isInteger(const QString &text)
{
    // all_of holds for an empty range, so empty text needs its own test.
    return !text.isEmpty()
        && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Digit by digit, so that no length of text can overflow a number.
int compare(const QString &a, const QString &b)
{
    const auto significant = [](const QString &text) {
        qsizetype zeros = 0;
        // Stops at the last character, so "000" keeps one zero and equals "0".
        while (zeros + 1 < text.size() && text.at(zeros) == u'0')
            ++zeros;
        return QStringView(text).mid(zeros);
    };
    const QStringView left = significant(a);
    const QStringView right = significant(b);
    // With leading zeros gone, more digits means a larger number: "10" ranks above "9".
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    // At equal length, character order of ASCII digits is numeric order.
    return left.compare(right);
}

} // namespace Decimal
