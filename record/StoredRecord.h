// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Where the best record lives in the settings store, and what a stored score may be.
namespace StoredRecord {

// A game has ten rounds, so no game scores more.
constexpr int MaxScore = 10;

QString application();
QString section();
QString timeKey();
QString scoreKey();

// The right answers a stored "score" stands for, if it is a text that a game could have written:
// 0 to 10 in shortest form. Anything else, hand-edited or left by another program, is no record.
std::optional<int> score(const QString &text);

} // namespace StoredRecord
