// SPDX-License-Identifier: GPL-3.0-or-later
#include "Smiley.h"

Smiley::Smiley(QObject *parent) : QObject(parent)
{
    // The picture update is emitted here rather than connected straight to the fields, so that it
    // runs before the recomposition whatever order the picture connects in.
    connect(&Text2, &TextField::Change, this, [this] { emit EyesChanged(); recompose(); });
    connect(&Text3, &TextField::Change, this, [this] { emit NoseChanged(); recompose(); });
    connect(&Text4, &TextField::Change, this, [this] { emit MouthChanged(); recompose(); });
    connect(&Text5, &TextField::Change, this, [this] { emit ColorCodeChanged(); recompose(); });
}

void Smiley::recompose()
{
    Text6.setText(Eyes() + Nose() + Mouth() + ColorCode());
}
