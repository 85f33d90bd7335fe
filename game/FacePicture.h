#pragma once

#include "OleColor.h"

#include <QWidget>

// The face picture box: for now the face colour alone.
class FacePicture : public QWidget
{
    Q_OBJECT
public:
    explicit FacePicture(QWidget *parent = nullptr);

    OLE_COLOR BackColor() const { return m_backColor; }
    void setBackColor(OLE_COLOR color);

private:
    OLE_COLOR m_backColor = 0x0000FFFF;
};
