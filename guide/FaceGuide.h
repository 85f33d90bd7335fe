// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FrameExtents.h"
#include "GuideEntries.h"

#include <QFont>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class GuideCell;
class GuideSheet;
class QScrollArea;

// "Comment jouer": how a face is read, then every eyes, head and mouth picture a draw can yield
// and the eleven face colours, each beside what to type, and the faces that newcomers misread.
// A reference to keep open beside the game: it is not modal, and nothing in it touches the game.
class FaceGuide : public QWidget
{
    Q_OBJECT
public:
    explicit FaceGuide(QWidget *parent = nullptr);

    // Sizes the window for `room`, the room its client area has on the screen: the whole guide
    // where it fits, else as much as fits, scrolled down. Shown unfitted, it fits the screen.
    void fitTo(const QSize &room);
    // The frame the window manager said, when the guide was made, that it would put round it;
    // none where the window system cannot tell. Waits for the answer the first time.
    std::optional<QMargins> frameToCome() { return m_frame ? m_frame->answer() : std::nullopt; }
    // The width that shows the guide in its widest arrangement.
    int preferredWidth() const;
    GuideSheet *sheet() const { return m_sheet; }
    QScrollArea *scrollArea() const { return m_scroll; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void addSection(const QString &heading, std::vector<std::unique_ptr<GuideCell>> cells);
    std::vector<std::unique_ptr<GuideCell>> partCells(GuideEntries::Part part, int scale) const;
    std::vector<std::unique_ptr<GuideCell>> trapCells(int scale) const;

    struct Fonts
    {
        QFont text;
        QFont bold;
        // What to type beside a face.
        QFont characters;
    } m_fonts;

    std::optional<FrameExtents::Request> m_frame;
    GuideSheet *m_sheet = nullptr;
    QScrollArea *m_scroll = nullptr;
    bool m_fitted = false;
};
