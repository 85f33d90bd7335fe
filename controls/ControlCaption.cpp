#include "ControlCaption.h"

#include "Label.h"

namespace ControlCaption {

void showEnabled(Label &caption, bool enabled, OLE_COLOR enabledColour)
{
    caption.setForeColor(OleColor::toQColor(enabled ? enabledColour : DisabledColour));
}

void applyFont(QWidget &control, Label &caption, const FontRef &font)
{
    if (font) {
        control.setFont(*font);
        caption.setFont(*font);
    }
}

} // namespace ControlCaption
