// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"

#include "AccessibleRole.h"
#include "AmbientProperties.h"
#include "CarriedPicture.h"
#include "DefaultFontScope.h"
#include "FacePicture.h"
#include "FontStandIn.h"
#include "InputMasks.h"
#include "MaximiseRefusal.h"
#include "MenuBarFocusReturn.h"
#include "MessageBox.h"
#include "OleColor.h"
#include "PressGate.h"
#include "PropertyBag.h"
#include "Twips.h"
#include "WindowPlacement.h"
#include "xpcmdbutton.h"
#include "xpgroupbox.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>

namespace {

// The layout's font, as the stored descriptions of the controls hold it. The classic bitmap face
// is rarely installed on a Linux desktop, so the families after it stand in at the same size.
QFont layoutFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(8.25);
    return font;
}

// The window system is handed the icon before the window first appears.
QIcon carriedIcon()
{
    return QIcon(QPixmap::fromImage(
        CarriedPicture::read(QStringLiteral("icon"), QStringLiteral(":/art/icon.ico"), {32, 32})));
}

} // namespace

Form1::Form1(MessageBox &messages, RandomSource &random, PeriodicTimer::Clock clock,
             QWidget *parent)
    // A caption, a window icon and a close box; no minimise or maximise button.
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_messages(messages), m_module(m_smiley, random), m_timer1(std::move(clock)),
      m_storedFont(layoutFont())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(applicationTitle());
    setWindowIcon(carriedIcon());
    setFont(FontStandIn::forDrawing(m_storedFont));

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(1000);
    connect(&m_timer1, &PeriodicTimer::timeout, this, &Form1::Timer1_Timer);

    buildMenu();
    buildGuideShortcut();
    buildControls();

    // The client area keeps its layout size; the menu bar adds to it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    new MaximiseRefusal(*this);
    WindowPlacement::centreOnScreen(this);
}

void Form1::buildMenu()
{
    // Access keys: Alt+M opens the menu, S and F pick its items. The texts shown and read out
    // stay "Menu", "Scores" and "Fermer".
    QMenu *mnumenu = menuBar()->addMenu(QStringLiteral("&Menu"));
    new MenuBarFocusReturn(*menuBar());
    mnumenu->setObjectName(QStringLiteral("mnumenu"));
    // The menu acts only while the window takes clicks: an accessibility client can open it and
    // trigger its items while a box is open over the window, or while it shrinks. Qt gives no way
    // to refuse the opening, so the menu closes again at once.
    connect(mnumenu, &QMenu::aboutToShow, this, [this, mnumenu] {
        if (!PressGate::windowTakesInput(this))
            QMetaObject::invokeMethod(mnumenu, &QMenu::close, Qt::QueuedConnection);
    });
    QAction *mnuscores = mnumenu->addAction(QStringLiteral("&Scores"));
    mnuscores->setObjectName(QStringLiteral("mnuscores"));
    connect(mnuscores, &QAction::triggered, this, [this] {
        if (PressGate::windowTakesInput(this))
            emit scoresRequested();
    });
    QAction *mnuquit = mnumenu->addAction(QStringLiteral("&Fermer"));
    mnuquit->setObjectName(QStringLiteral("mnuquit"));
    mnuquit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuquit->setShortcutContext(Qt::ApplicationShortcut);
    connect(mnuquit, &QAction::triggered, this, [this] {
        if (PressGate::windowTakesInput(this))
            emit quitRequested();
    });
    // Keeps the shortcut alive while the menu is closed.
    addAction(mnuquit);
}

// The menu keeps its two entries; the guide is reached by its key alone, from whichever of the
// game's windows is active, as Ctrl+Q is.
void Form1::buildGuideShortcut()
{
    m_guideKey = new QAction(QStringLiteral("Comment jouer"), this);
    m_guideKey->setObjectName(QStringLiteral("guide"));
    m_guideKey->setShortcut(QKeySequence(Qt::Key_F1));
    m_guideKey->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_guideKey, &QAction::triggered, this, &Form1::guideRequested);
    addAction(m_guideKey);
}

// A box that opens over this window blocks the window's shortcuts for as long as it waits, and
// that is when the player has just read « Faux, la bonne réponse était ... » and wants to look
// it up: so every window opened over this one carries the guide's key too. The box stays modal;
// the guide opens beside it, outside its reach.
void Form1::childEvent(QChildEvent *event)
{
    QMainWindow::childEvent(event);
    if (event->type() != QEvent::ChildPolished)
        return;
    QObject *child = event->child();
    if (child->isWidgetType() && static_cast<QWidget *>(child)->isWindow())
        static_cast<QWidget *>(child)->addAction(m_guideKey);
}

void Form1::buildControls()
{
    auto *client = new QWidget(this);
    client->setFixedSize(Twips::toPixels(1830), Twips::toPixels(2430));
    setCentralWidget(client);

    m_xpgroupbox1 = new xpgroupbox(client);
    m_xpgroupbox1->setObjectName(QStringLiteral("xpgroupbox1"));
    m_xpgroupbox1->setGeometry(Twips::rect(120, 0, 1575, 2295));
    // The stored description of the frame, keys spelt as the layout spells them.
    m_xpgroupbox1->ReadProperties(
        PropertyBag{{QStringLiteral("font"), QVariant::fromValue(m_storedFont)},
                    {QStringLiteral("backcolor"), OleColor::ButtonFace},
                    {QStringLiteral("caption"), QStringLiteral("Smiley")}},
        AmbientProperties{m_xpgroupbox1->objectName(), m_storedFont});

    m_picture1 = new FacePicture(m_xpgroupbox1);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(FacePicture::boxRect());
    m_picture1->follow(m_smiley);
    // A screen reader may name the face, never read out the smiley it stands for.
    AccessibleRole::set(m_picture1, QAccessible::Graphic);
    m_picture1->setAccessibleName(QStringLiteral("Visage"));
    m_picture1->setToolTip(QStringLiteral("F1 : comment jouer"));

    {
        const DefaultFontScope drawnLikeTheWindow(font());
        m_text1 = new QLineEdit(m_xpgroupbox1);
    }
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(Twips::rect(240, 1440, 1095, 285));
    m_text1->setMaxLength(32767);
    m_text1->setAccessibleName(QStringLiteral("Réponse"));
    // Return or Enter acts on whichever button is on view.
    connect(m_text1, &QLineEdit::returnPressed, this, [this] {
        if (const int number = visibleButton())
            buttonClick(number);
    });

    buildButton(1);
    m_text1->setFocus();
    // Only the start button is on view until a game begins; the ten check buttons under it are
    // built once the window has first been painted (see event()), so that they do not hold back
    // its first appearance.
}

bool Form1::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    // The window is painted and put on screen in one go; what is queued while it paints runs
    // once the picture is out.
    if (event->type() == QEvent::Paint && !m_hiddenButtonsQueued) {
        m_hiddenButtonsQueued = true;
        QTimer::singleShot(0, this, &Form1::buildHiddenButtons);
    }
    return handled;
}

void Form1::buildButton(int number)
{
    auto *button = new xpcmdbutton(m_xpgroupbox1);
    button->setObjectName(QStringLiteral("xpcmdbutton%1").arg(number));
    button->setGeometry(Twips::rect(240, 1800, 1095, 255));
    // Each button's stored description holds its caption and font only.
    button->ReadProperties(
        PropertyBag{{QStringLiteral("caption"),
                     number == 1 ? QStringLiteral("Démarrer") : QStringLiteral("Verifier")},
                    {QStringLiteral("font"), QVariant::fromValue(m_storedFont)}},
        AmbientProperties{button->objectName(), m_storedFont});
    button->setVisible(number == 1);
    connect(button, &xpcmdbutton::Click, this, [this, number] { buttonClick(number); });
    connect(button, &xpcmdbutton::KeyPress, this,
            [this, number](short &KeyAscii) { buttonKeyPress(number, KeyAscii); });
    m_buttons[number - 1] = button;
}

// In the order of their numbers, after the start button, as the focus chain and the stacking
// have them.
void Form1::buildHiddenButtons()
{
    for (int number = 2; number <= ButtonCount; ++number)
        if (!m_buttons[number - 1])
            buildButton(number);
}

xpcmdbutton *Form1::button(int number)
{
    if (!m_buttons.at(number - 1))
        buildHiddenButtons();
    return m_buttons.at(number - 1);
}

void Form1::load()
{
    emit loaded();
}

int Form1::visibleButton() const
{
    // A button not built yet is hidden.
    for (int number = 1; number <= ButtonCount; ++number)
        if (m_buttons.at(number - 1) && !m_buttons.at(number - 1)->isHidden())
            return number;
    return 0;
}

void Form1::buttonClick(int number)
{
    if (number == 1)
        startGame();
    else if (number < ButtonCount)
        checkRound(number - 1);
    else
        finishGame();
}

// The button raises no click for a key; Space and Return on the one on view act as its click,
// as they do on any push button.
void Form1::buttonKeyPress(int number, short KeyAscii)
{
    if ((KeyAscii == InputMasks::SpaceKey || KeyAscii == InputMasks::ReturnKey)
        && number == visibleButton() && button(number)->isEnabled())
        buttonClick(number);
}

void Form1::startGame()
{
    m_module.DrawSmiley();
    passTo(1, 2);
    m_state.startCounting();
    m_timer1.start();
}

void Form1::checkRound(int round)
{
    // Two reads, one before each box, rather than an if and an else: the rule grades each verdict
    // on what the field and the answer hold when it comes to it. While the "Bien" box waits only
    // clock ticks run, and they change neither text, so one verdict is given; were the field
    // changed under the box, the second would be given as well and its "0" would stand.
    if (m_text1->text() == m_smiley.Answer()) {
        m_messages.show(this, RoundText::correct());
        m_state.RoundResults[round - 1] = QStringLiteral("1");
    }
    if (m_text1->text() != m_smiley.Answer()) {
        m_messages.show(this, RoundText::wrong(m_smiley.Answer()));
        m_state.RoundResults[round - 1] = QStringLiteral("0");
    }
    m_module.DrawSmiley();
    if (round < GameState::Rounds)
        passTo(round + 1, round + 2);
}

void Form1::finishGame()
{
    checkRound(GameState::Rounds);
    passTo(ButtonCount, 1);
    m_timer1.stop();
    m_state.Score = m_state.sumOfRounds();
    m_messages.show(this, RoundText::tally(m_state.Score, m_state.ElapsedSeconds));
    emit GameFinished(m_state.Score, m_state.ElapsedSeconds);
}

void Form1::passTo(int from, int to)
{
    button(from)->hide();
    button(to)->show();
    // The clicked button has just gone from under the pointer; the player goes on typing.
    m_text1->setFocus();
    m_text1->selectAll();
}

void Form1::Timer1_Timer()
{
    m_state.countOneSecond();
}

void Form1::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    emit unloading(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}
