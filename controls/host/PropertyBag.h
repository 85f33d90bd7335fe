// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// A host's stored description of one control: named values that the control reads when it is
// loaded and writes when the host saves it. Keys are matched without regard to case, because the
// window layouts spell them in lower case while the controls use their property names.
class PropertyBag
{
public:
    PropertyBag() = default;
    // A stored description as a layout gives it, keys in any case.
    PropertyBag(std::initializer_list<QPair<QString, QVariant>> values);
    Q_DISABLE_COPY_MOVE(PropertyBag)
    virtual ~PropertyBag() = default;

    // The stored value, or `defaultValue` when the key is missing.
    virtual QVariant read(const QString &key, const QVariant &defaultValue) const;
    // A value equal to its default is left out: reading it back gives the default all the same.
    virtual void write(const QString &key, const QVariant &value, const QVariant &defaultValue);

    bool contains(const QString &key) const { return indexOf(key) >= 0; }
    // The stored keys, in the order they were first written.
    QStringList keys() const;

private:
    // What write does, which the constructor uses too: a virtual call from there would not reach
    // a subclass's override anyway.
    void store(const QString &key, const QVariant &value, const QVariant &defaultValue);
    int indexOf(const QString &key) const;

    QList<QPair<QString, QVariant>> m_values;
};
