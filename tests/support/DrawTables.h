// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// What each case of a draw gives, case 1 first, written out once for every test that needs it:
// the tests hold the game's draws against this list, and never against the game's own tables.
namespace DrawTables {

inline const QStringList Eyes{":", ";", "{", "'", "8", "<", ">", "|", "B",
                              "[", "%", "%", "]", "{", "}", "O", "("};
inline const QStringList Noses{"-", "o", "O", "=", "-", "o", "O", "=",
                               "-", "o", "O", "=", "$", "*", "#", "!"};
inline const QStringList Mouths{")", "(", "D", "|", "o", "O", "x", "X", "p", "p", "/", "\\", "*"};
inline const QStringList Colours{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ""};

// The values a draw can give, each once, in the order of the first case that gives it.
inline QStringList values(const QStringList &cases)
{
    QStringList found;
    for (const QString &value : cases)
        if (!found.contains(value))
            found << value;
    return found;
}

} // namespace DrawTables
