// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the best record lives in the settings store, and what a stored score may be.
namespace StoredRecord {

QString application();
QString section();
QString timeKey();
QString scoreKey();

// Whether a game scoring `score` replaces the stored score `stored`. A stored text that is a
// decimal integer is the record it says, compared as a number: "05" is 5, and "11", which no game
// of ten rounds reaches, is never beaten. Anything else (empty, a sign, a space, a decimal point,
// digits of another script), left by hand or by another program, is no record.
bool beats(const QString &score, const QString &stored);

} // namespace StoredRecord
