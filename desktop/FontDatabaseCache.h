// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QObject>

// Something worked out from the installed fonts, kept for as long as they stay as they are: every
// control asks about every font and caption it is given, and the font database answers slowly. The
// kept value is reset to an empty one when the installed fonts change. Meant for a function-local
// static, which lives as long as the application it watches.
template <typename Value>
class FontDatabaseCache
{
public:
    FontDatabaseCache() = default;
    FontDatabaseCache(const FontDatabaseCache &) = delete;
    FontDatabaseCache &operator=(const FontDatabaseCache &) = delete;

    Value &value()
    {
        if (!m_watched && qGuiApp) {
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                             [this] { m_value = Value(); });
            m_watched = true;
        }
        return m_value;
    }

private:
    Value m_value{};
    bool m_watched = false;
};
