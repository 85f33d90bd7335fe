// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FontRef.h"
#include "OleColor.h"

struct AmbientProperties;
class Label;
class PropertyBag;
class QWidget;

// What the skinned controls do alike to the label that shows their caption.
namespace ControlCaption {

// The grey of a disabled control's caption, the same on every control.
constexpr OLE_COLOR DisabledColour = 0x0092A1A1;

// The caption in the control's own colour while it is enabled, in the disabled grey otherwise.
void showEnabled(Label &caption, bool enabled, OLE_COLOR enabledColour);

// An assigned font goes to the control and to its caption, in the face it is drawn in; an empty
// reference leaves both fonts as they were.
void applyFont(QWidget &control, Label &caption, const FontRef &font);

// The stored "Font", a fresh object each time; the host's ambient font where none is stored.
FontRef readFont(const PropertyBag &bag, const AmbientProperties &ambient);
// Stores the font, or the ambient font for an empty reference; the bag leaves out the ambient one.
void writeFont(PropertyBag &bag, const FontRef &font, const AmbientProperties &ambient);

// Tells assistive technology that the control's name, its caption, has changed.
void announceName(QWidget &control);

} // namespace ControlCaption
