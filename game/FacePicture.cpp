#include "FacePicture.h"

FacePicture::FacePicture(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackColor(m_backColor);
}

void FacePicture::setBackColor(OLE_COLOR color)
{
    m_backColor = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, OleColor::toQColor(color));
    setPalette(p);
}
