// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OleColor.h"
#include "SkinnedControl.h"

class QLabel;

// The game's group frame: a container that draws a thin rounded outline round its whole area,
// cut piece by piece from a small frame picture, with its caption standing in a gap of the top
// line. It redraws only when its size, caption, font or colour changes.
class xpgroupbox : public SkinnedControl
{
    Q_OBJECT
public:
    explicit xpgroupbox(QWidget *parent = nullptr);

    OLE_COLOR BackColor() const { return BackColorValue; }
    void setBackColor(OLE_COLOR New_BackColor);

    // The caption label and the picture holder, as against the controls a host placed inside.
    bool isOwnPart(const QWidget *widget) const;

    // The host's store: "Enabled", "Font", "BackColor" and "Caption".
    void InitProperties(const AmbientProperties &ambient) override;
    void ReadProperties(const PropertyBag &bag, const AmbientProperties &ambient) override;
    void WriteProperties(PropertyBag &bag, const AmbientProperties &ambient) const override;

signals:
    void DblClick();

protected:
    void enabledAssigned() override;
    void captionAssigned() override { PaintFrame(); }
    void fontAssigned() override { PaintFrame(); }
    void redrawSurface() override { PaintFrame(); }
    void resizeEvent(QResizeEvent *event) override;

private:
    void PaintFrame();

    OLE_COLOR BackColorValue = 0x0000FFFF;

    QLabel *img = nullptr;
};
