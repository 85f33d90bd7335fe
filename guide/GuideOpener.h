// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class FaceGuide;
class QWidget;

// Answers F1: builds the guide the first time it is asked for (the game starts without it), and
// afterwards only brings the one guide back into view, also from minimised. It opens beside the
// main window and whatever box stands beside it, sized for the room left there, so that the
// face it explains stays in sight; closed, it hands the keyboard back to the window it took it
// from (a verdict still waiting to be dismissed, say).
class GuideOpener : public QObject
{
    Q_OBJECT
public:
    // The guide takes its window icon from mainWindow.
    explicit GuideOpener(QWidget *mainWindow, QObject *parent = nullptr);
    ~GuideOpener() override;

    // Null until the first F1.
    FaceGuide *window() const { return m_guide.get(); }

public slots:
    void open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeAndSize();
    QSize guideFrame();

    QPointer<QWidget> m_mainWindow;
    std::unique_ptr<FaceGuide> m_guide;
    QPointer<QWidget> m_returnTo;
};
