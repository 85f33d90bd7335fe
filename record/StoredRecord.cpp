// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoredRecord.h"

#include "Decimal.h"

namespace StoredRecord {

QString application()
{
    return QStringLiteral("Ostvar");
}

QString section()
{
    return QStringLiteral("mirthwick");
}

QString timeKey()
{
    return QStringLiteral("time");
}

QString scoreKey()
{
    return QStringLiteral("score");
}

std::optional<int> score(const QString &text)
{
    // The limit is tested on the 64-bit value, before the narrowing to int: 4294967299 is refused
    // here, where a narrowing done first would wrap it to 3.
    const std::optional<qint64> number = Decimal::toNumber(text);
    if (!number || *number > MaxScore)
        return std::nullopt;
    return int(*number);
}

} // namespace StoredRecord
