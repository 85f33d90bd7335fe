#include "xpcmdbutton.h"

xpcmdbutton::xpcmdbutton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, &xpcmdbutton::Click);
}
