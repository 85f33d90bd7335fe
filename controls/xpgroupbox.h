#pragma once

#include "AmbientProperties.h"
#include "FontRef.h"
#include "OleColor.h"
#include "PropertyBag.h"
#include "RetainedSurface.h"

#include <QWidget>

class Label;
class QLabel;

// The game's group frame: a container that draws a thin rounded outline round its whole area,
// cut piece by piece from a small frame picture, with its caption standing in a gap of the top
// line. It redraws only when its size, caption, font or colour changes.
class xpgroupbox : public QWidget
{
    Q_OBJECT
public:
    explicit xpgroupbox(QWidget *parent = nullptr);

    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool New_Enabled);
    FontRef Font() const { return FontValue; }
    void setFont(const FontRef &New_Font);
    OLE_COLOR BackColor() const { return BackColorValue; }
    void setBackColor(OLE_COLOR New_BackColor);
    QString Caption() const;
    void setCaption(const QString &New_Caption);

    void InitProperties(const AmbientProperties &ambient);
    void ReadProperties(const PropertyBag &bag, const AmbientProperties &ambient);
    void WriteProperties(PropertyBag &bag, const AmbientProperties &ambient) const;

    // The caption label and the picture holder, as against the controls a host placed inside.
    bool isOwnPart(const QWidget *widget) const;
    RetainedSurface &surface() { return m_surface; }

signals:
    void PropertyChanged(const QString &PropertyName);

    void Click();
    void DblClick();
    void MouseDown(short &Button, short &Shift, float &x, float &Y);
    void MouseMove(short &Button, short &Shift, float &x, float &Y);
    void MouseUp(short &Button, short &Shift, float &x, float &Y);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void PaintFrame();

    FontRef FontValue;
    OLE_COLOR BackColorValue = 0x0000FFFF;

    QLabel *img = nullptr;
    Label *lbl = nullptr;

    RetainedSurface m_surface;
};
