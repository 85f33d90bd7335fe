// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QProxyStyle>
#include <QVector>

// The application's style, but a scroll bar painted once for each of its last few looks and kept:
// painted again in a look it has had, it is copied from what was kept. Qt hands a fill of about a
// hundred lines or more to a pool of threads, each with a stack and a heap of its own that the
// process keeps; the guide's bar is a window high, and is painted and copied a band at a time.
class RetainedScrollStyle : public QProxyStyle
{
    Q_OBJECT
public:
    RetainedScrollStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;

private:
    struct Look
    {
        QVector<qint64> key;
        QImage picture;
    };
    // The most recent first: a bar in a window that comes and goes changes between a few looks
    // only (the window active or not, the pointer over it or not).
    mutable QVector<Look> m_looks;
};
