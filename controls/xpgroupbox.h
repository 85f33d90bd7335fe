#pragma once

#include "AmbientProperties.h"
#include "OleColor.h"
#include "PropertyBag.h"
#include "RetainedSurface.h"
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

    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool New_Enabled);
    OLE_COLOR BackColor() const { return BackColorValue; }
    void setBackColor(OLE_COLOR New_BackColor);

    void InitProperties(const AmbientProperties &ambient);
    void ReadProperties(const PropertyBag &bag, const AmbientProperties &ambient);
    void WriteProperties(PropertyBag &bag, const AmbientProperties &ambient) const;

    // The caption label and the picture holder, as against the controls a host placed inside.
    bool isOwnPart(const QWidget *widget) const;
    RetainedSurface &surface() { return m_surface; }

signals:
    void DblClick();

protected:
    void captionAssigned() override { PaintFrame(); }
    void fontAssigned() override { PaintFrame(); }
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void PaintFrame();

    OLE_COLOR BackColorValue = 0x0000FFFF;

    QLabel *img = nullptr;

    RetainedSurface m_surface;
};
