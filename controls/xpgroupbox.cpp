#include "xpgroupbox.h"

xpgroupbox::xpgroupbox(QWidget *parent) : QGroupBox(parent) { }
