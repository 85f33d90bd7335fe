// SPDX-License-Identifier: GPL-3.0-or-later
#include "PropertyBag.h"

#include <QStringList>

// Keeps the values in a list that is searched from the front, which preserves their order. The
// constructor and `write` both go through `store`, which replaces, appends or removes, so a key
// occurs at most once, whatever its case.
PropertyBag::PropertyBag(std::initializer_list<QPair<QString, QVariant>> values)
{
    for (const auto &value : values)
        store(value.first, value.second, QVariant());
}

QVariant PropertyBag::read(const QString &key, const QVariant &defaultValue) const
{
    const int index = indexOf(key);
    return index < 0 ? defaultValue : m_values.at(index).second;
}

void PropertyBag::write(const QString &key, const QVariant &value, const QVariant &defaultValue)
{
    store(key, value, defaultValue);
}

void PropertyBag::store(const QString &key, const QVariant &value, const QVariant &defaultValue)
{
    const int index = indexOf(key);
    // A default also removes what was stored before: with 1 under a key, writing 0 with default 0
    // drops the entry, so no stale 1 is read back.
    if (value == defaultValue) {
        if (index >= 0)
            m_values.removeAt(index);
        return;
    }
    if (index >= 0)
        m_values[index].second = value;
    else
        m_values.append({key, value});
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const auto &value : m_values)
        result << value.first;
    return result;
}

int PropertyBag::indexOf(const QString &key) const
{
    for (int i = 0; i < m_values.size(); ++i)
        if (m_values.at(i).first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
