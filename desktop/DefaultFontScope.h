// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QGuiApplication>

// While one lives, a font made with QFont() is `font` and not the application's font.
//
// A QLineEdit lays out its empty text once in such a default font while it is being built, before
// it takes the font it inherits. In a window that draws all of its text in a font of its own, that
// one layout loads a second font engine that nothing ever shows, and with it a fontconfig match,
// some 6 percent of all the game does before its window appears. Building the field in
// this scope, with the window's font, spares both.
//
// The application's font is put back on leaving, as a font set by the program: from then on a
// change of the desktop's font no longer reaches the windows that draw in the application's font
// while the game runs (it does from the next start on).
class DefaultFontScope
{
public:
    explicit DefaultFontScope(const QFont &font) : m_saved(QGuiApplication::font())
    {
        // The widget-level QApplication::setFont would also drop the per-class fonts of the
        // desktop's theme and post a font change to every widget; only the default is wanted.
        QGuiApplication::setFont(font);
    }
    ~DefaultFontScope() { QGuiApplication::setFont(m_saved); }

    DefaultFontScope(const DefaultFontScope &) = delete;
    DefaultFontScope &operator=(const DefaultFontScope &) = delete;

private:
    const QFont m_saved;
};
