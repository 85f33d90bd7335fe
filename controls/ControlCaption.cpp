// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlCaption.h"

#include "AmbientProperties.h"
#include "FontStandIn.h"
#include "Label.h"
#include "PropertyBag.h"

#include <QAccessible>

namespace ControlCaption {

// Passes a control's colour, font and name on to its caption label, its stored properties and
// assistive technology. readFont and writeFont use the same key and the same ambient default, so a
// font left out on writing comes back as the ambient one of the host that reads it.
void showEnabled(Label &caption, bool enabled, OLE_COLOR enabledColour)
{
    caption.setForeColor(OleColor::toQColor(enabled ? enabledColour : DisabledColour));
}

void applyFont(QWidget &control, Label &caption, const FontRef &font)
{
    if (font) {
        const QFont drawn = FontStandIn::forDrawing(*font);
        control.setFont(drawn);
        caption.setFont(drawn);
    }
}

FontRef readFont(const PropertyBag &bag, const AmbientProperties &ambient)
{
    return std::make_shared<QFont>(
        bag.read(QStringLiteral("Font"), QVariant::fromValue(ambient.font)).value<QFont>());
}

void writeFont(PropertyBag &bag, const FontRef &font, const AmbientProperties &ambient)
{
    // For an empty reference the value and the default are equal.
    bag.write(QStringLiteral("Font"), QVariant::fromValue(font ? *font : ambient.font),
              QVariant::fromValue(ambient.font));
}

void announceName(QWidget &control)
{
    // The event can live on the stack, as updateAccessibility does not take it over.
    QAccessibleEvent named(&control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

} // namespace ControlCaption
