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

bool beats(const QString &score, const QString &stored)
{
    // Tested first: with nothing stored, the line below would accept any text as a new record.
    if (!Decimal::isInteger(score))
        return false;
    // An equal score does not replace the record: "7" against "7" is false, against empty text
    // true.
    return !Decimal::isInteger(stored) || Decimal::compare(score, stored) > 0;
}

} // namespace StoredRecord
