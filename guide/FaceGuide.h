// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GuideEntries.h"

#include <QWidget>

class QGridLayout;
class QVBoxLayout;

// "Comment jouer": how a face is read, then every eyes, head and mouth picture a draw can yield
// and the eleven face colours, each beside what to type. A reference to keep open beside the
// game: it is not modal, and nothing in it touches the game.
class FaceGuide : public QWidget
{
    Q_OBJECT
public:
    explicit FaceGuide(QWidget *parent = nullptr);

    // The size that shows all of it; the window is that size where the screen has room for it.
    QSize contentSize() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QSize fittedSize() const;
    QVBoxLayout *section(const QString &heading, GuideEntries::Part part, int scale, int rows);

    QWidget *m_content = nullptr;
};
