// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// What a host tells the controls it places: the name it gives an instance and its own font, the
// defaults of a control's caption and font.
struct AmbientProperties
{
    QString displayName;
    QFont font;
};
