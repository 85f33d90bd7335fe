// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"
#include "Module1.h"
#include "PeriodicTimer.h"
#include "Smiley.h"

#include <QMainWindow>

#include <array>

class FacePicture;
class QAction;
class MessageBox;
class QLineEdit;
class RandomSource;
class xpcmdbutton;
class xpgroupbox;

// The main window and the round flow. Which round a click grades is fixed by which of the eleven
// stacked buttons is visible; there is no round counter.
class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int ButtonCount = 11;

    // The clock counts the seconds of a game; tests hand in one they move themselves.
    Form1(MessageBox &messages, RandomSource &random, PeriodicTimer::Clock clock = {},
          QWidget *parent = nullptr);

    // Raises the load notification; the host calls it once, before showing the window.
    void load();

    GameState &state() { return m_state; }
    Smiley &smiley() { return m_smiley; }
    Module1 &module() { return m_module; }
    // 1 to 11, as the buttons are named. Asking for a hidden one builds it if the window has not
    // yet got round to it.
    xpcmdbutton *button(int number);
    int visibleButton() const;
    QLineEdit *answerField() const { return m_text1; }
    FacePicture *picture() const { return m_picture1; }
    xpgroupbox *groupBox() const { return m_xpgroupbox1; }
    PeriodicTimer &clock() { return m_timer1; }

signals:
    void loaded();
    void unloading(bool &cancel);
    void scoresRequested();
    // F1, from any of the game's windows: the guide to reading faces.
    void guideRequested();
    void quitRequested();
    void GameFinished(const QString &Score, const QString &ElapsedSeconds);

protected:
    void childEvent(QChildEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildMenu();
    void buildGuideShortcut();
    void buildControls();
    void buildButton(int number);
    void buildHiddenButtons();
    void buttonClick(int number);
    void buttonKeyPress(int number, short KeyAscii);
    void startGame();
    void checkRound(int round);
    void finishGame();
    void passTo(int from, int to);
    void Timer1_Timer();

    MessageBox &m_messages;
    Smiley m_smiley;
    Module1 m_module;
    GameState m_state;
    PeriodicTimer m_timer1;
    QAction *m_guideKey = nullptr;
    // The layout's font, as the controls' stored descriptions hold it.
    const QFont m_storedFont;

    xpgroupbox *m_xpgroupbox1 = nullptr;
    FacePicture *m_picture1 = nullptr;
    QLineEdit *m_text1 = nullptr;
    std::array<xpcmdbutton *, ButtonCount> m_buttons{};
    bool m_hiddenButtonsQueued = false;
};
