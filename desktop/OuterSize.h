// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The outer size of a window in twips: the whole window, frame, caption bar, menu bar and borders
// included. A read returns what the window system applied, so that its own limits and its rounding
// to whole pixels show in the next read rather than being assumed away.
class OuterSize
{
public:
    OuterSize() = default;
    Q_DISABLE_COPY_MOVE(OuterSize)
    virtual ~OuterSize() = default;
    virtual int height() const = 0;
    virtual void setHeight(int twips) = 0;
    virtual int width() const = 0;
    virtual void setWidth(int twips) = 0;
};
