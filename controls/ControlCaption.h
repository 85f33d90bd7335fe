#pragma once

#include "FontRef.h"
#include "OleColor.h"

class Label;
class QWidget;

// What the skinned controls do alike to the label that shows their caption.
namespace ControlCaption {

// The grey of a disabled control's caption, the same on every control.
constexpr OLE_COLOR DisabledColour = 0x0092A1A1;

// The caption in the control's own colour while it is enabled, in the disabled grey otherwise.
void showEnabled(Label &caption, bool enabled, OLE_COLOR enabledColour);

// An assigned font goes to the control and to its caption; an empty reference leaves both
// fonts as they were.
void applyFont(QWidget &control, Label &caption, const FontRef &font);

} // namespace ControlCaption
