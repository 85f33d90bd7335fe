// SPDX-License-Identifier: GPL-3.0-or-later
#include "xpcmdbutton.h"

#include "CarriedPicture.h"
#include "ControlCaption.h"
#include "ControlsAccessibility.h"
#include "InputMasks.h"
#include "Label.h"
#include "OleColor.h"
#include "PointerActivity.h"
#include "PointerPosition.h"
#include "SkinPieces.h"
#include "Twips.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>

namespace {

constexpr OLE_COLOR EnabledCaption = 0x00000000;

// One cell of the skin, and the square corners and the edges of its border.
constexpr QSize SkinCellSize(18, 21);
constexpr int SkinCorner = 3;
constexpr int SkinEdge = 3;

// Every button shows the same skin, cut into its five cells; decoding and cutting it once serves
// a window full of them (each button's sheet is a copy, and Qt shares the pixels between them).
const PictureClip &skinCells()
{
    static const PictureClip cells(
        CarriedPicture::read(QStringLiteral("skin"), QStringLiteral(":/art/skin.gif"), {90, 21}), 1, 5);
    return cells;
}

} // namespace

xpcmdbutton::xpcmdbutton(QWidget *parent)
    : SkinnedControl(parent), Timer1(this), pc(skinCells()), m_pointer(&PointerPosition::system())
{
    installControlsAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    QPalette p = palette();
    p.setColor(QPalette::Window, OleColor::toQColor(OleColor::WindowBackground));
    setPalette(p);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, &xpcmdbutton::Timer1_Timer);
    // Watching from the start, so that the first resting tick knows what came before it.
    PointerActivity::instance();

    makeCaption(Qt::AlignCenter, false, QStringLiteral("xpcmdbutton"));
    connect(lbl, &Label::Change, this, &xpcmdbutton::layoutCaption);

    resize(Twips::toPixels(1695), Twips::toPixels(885));
    RefreshSkin();
}

void xpcmdbutton::enabledAssigned()
{
    RefreshSkin();
    applyCaptionColour();
}

void xpcmdbutton::setState(int vNewValue)
{
    StateValue = vNewValue;
    emit PropertyChanged(QStringLiteral("State"));
    RefreshSkin();
}

void xpcmdbutton::InitProperties(const AmbientProperties &ambient)
{
    setEnabled(true);
    setCaption(ambient.displayName);
    setFont(std::make_shared<QFont>(ambient.font));
}

void xpcmdbutton::ReadProperties(const PropertyBag &bag, const AmbientProperties &ambient)
{
    setState(bag.read(QStringLiteral("State"), 0).toInt());
    setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    setCaption(bag.read(QStringLiteral("Caption"), ambient.displayName).toString());
    setFont(ControlCaption::readFont(bag, ambient));
}

void xpcmdbutton::WriteProperties(PropertyBag &bag, const AmbientProperties &ambient) const
{
    bag.write(QStringLiteral("State"), StateValue, 0);
    bag.write(QStringLiteral("Enabled"), isEnabled(), true);
    bag.write(QStringLiteral("Caption"), lbl->Caption(), ambient.displayName);
    ControlCaption::writeFont(bag, FontValue, ambient);
}

void xpcmdbutton::setPointer(const PointerPosition *pointer)
{
    m_pointer = pointer ? pointer : &PointerPosition::system();
}

void xpcmdbutton::Timer1_Timer()
{
    // Purely geometric, and cheap: a hidden, disabled or covered control is tested all the same,
    // and nothing is painted until the pointer is found outside.
    PointerActivity &activity = PointerActivity::instance();
    const QPoint at =
        m_pointerAt.map(*m_pointer, this, m_pointer->GetCursorPos(), activity.generation());
    if (at.x() < 0 || at.y() < 0 || at.x() > width() || at.y() > height()) {
        Timer1.stop();
        m_resting = false;
        emit MouseOut();
        RefreshSkin();
        return;
    }
    // Inside, and nothing that could move the pointer off the control has happened for a whole
    // tick: every further tick would find the same, and wake the process a hundred times a
    // second for it. The test rests until such an event comes, and then ticks again as before.
    // A pointer whose moves do not all reach us (over another client's window raised over this
    // one, or grabbed away) may move unheard: that one is polled as before.
    if (m_ticked && activity.generation() == m_tickedAt && m_pointer->reportsEveryMove()) {
        Timer1.stop();
        m_resting = true;
        if (!m_wakeAsked) {
            m_wakeAsked = true;
            activity.wakeOnNext(this, [this] {
                m_wakeAsked = false;
                wakeLeaveTest();
            });
        }
        return;
    }
    m_ticked = true;
    m_tickedAt = activity.generation();
}

void xpcmdbutton::startLeaveTest()
{
    // Enabling a running timer leaves its period alone, so a stream of moves cannot put off
    // the leave test.
    if (Timer1.isActive())
        return;
    m_resting = false;
    m_ticked = false;
    Timer1.start();
}

void xpcmdbutton::wakeLeaveTest()
{
    if (m_resting)
        startLeaveTest();
}

void xpcmdbutton::RefreshSkin()
{
    if (StateValue == 1)
        RestingCell = Accented;
    else if (StateValue == 0)
        RestingCell = Normal;
    PaintSkin(isEnabled() ? RestingCell : short(Disabled));
}

void xpcmdbutton::PaintSkin(short cell)
{
    // A surface that already shows this cell at this size would not change by a pixel: every
    // move over the control and every property the host restores asks for the same look. A new
    // pixel ratio is the paint event's to find, which draws the surface anew for the screen
    // (`redrawSurface`): asking the screen for its ratio here, on every move, cost twice the
    // rest of the control's own handling of the move.
    if (cell == m_paintedCell && m_surface.holds(size()))
        return;
    drawCell(cell);
    update();
}

void xpcmdbutton::drawCell(short cell)
{
    // Together the nine pieces cover the surface once.
    const SkinPieces skin(SkinCellSize, SkinCorner, SkinEdge, rect());
    const QImage picture = pc.GraphicCell(cell);
    m_surface.begin(size(), devicePixelRatioF());
    SkinPieces::paint(m_surface, picture,
                      {skin.topLeft(), skin.topRight(), skin.bottomRight(), skin.bottomLeft(),
                       skin.top(), skin.right(), skin.left(), skin.bottom(), skin.centre()});
    m_surface.end();
    m_paintedCell = cell;
}

void xpcmdbutton::layoutCaption()
{
    RefreshSkin();
    lbl->move(qRound((width() - lbl->width()) / 2.0), qRound((height() - lbl->height()) / 2.0));
}

void xpcmdbutton::buttonDown(short Button, short Shift, float x, float Y)
{
    emit MouseDown(Button, Shift, x, Y);
    PaintSkin(Pressed);
}

void xpcmdbutton::pointerMoved(short Button, short Shift, float x, float Y)
{
    startLeaveTest();
    if (!(x >= 0 && x <= width() && Y >= 0 && Y <= height()))
        return;
    emit MouseMove(Button, Shift, x, Y);
    PaintSkin(Button == 1 ? Pressed : Hover);
}

void xpcmdbutton::buttonUp(short Button, short Shift, float x, float Y)
{
    emit MouseUp(Button, Shift, x, Y);
    RefreshSkin();
}

void xpcmdbutton::applyCaptionColour()
{
    ControlCaption::showEnabled(*lbl, isEnabled(), EnabledCaption);
}

void xpcmdbutton::grabAccessKey()
{
    if (m_accessKey)
        releaseShortcut(m_accessKey);
    const QKeySequence key = QKeySequence::mnemonic(lbl->Caption());
    m_accessKey = key.isEmpty() ? 0 : grabShortcut(key);
}

bool xpcmdbutton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        emit Click();
        return true;
    }
    return QWidget::event(event);
}

void xpcmdbutton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The enabled flag can also change from outside the property, through a disabled parent.
    if (event->type() == QEvent::EnabledChange && !writingEnabled()) {
        RefreshSkin();
        applyCaptionColour();
    }
}

void xpcmdbutton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    RefreshSkin();
}

void xpcmdbutton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCaption();
}

void xpcmdbutton::paintOverSurface(QPainter &painter)
{
    if (hasFocus())
        drawFocusRect(painter);
}

// The dotted rectangle of a classic button, just inside the skin's outline. It lies over the
// surface and is never painted into it, so the skin stays what its own rules made it. The dots are
// set out once for the button's size and laid over each painting in one blit: a button keeps
// the focus while the pointer hovers over it, and every hover move repaints it.
void xpcmdbutton::drawFocusRect(QPainter &painter)
{
    const QRect inside = focusRect();
    if (inside.width() < 1 || inside.height() < 1)
        return;
    if (m_focusDots.size() != size()) {
        m_focusDots = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        m_focusDots.fill(Qt::transparent);
        const QRgb dot = qRgba(0, 0, 0, 255);
        for (int x = inside.left(); x <= inside.right(); ++x)
            for (const int y : {inside.top(), inside.bottom()})
                if ((x + y) % 2 == 0)
                    m_focusDots.setPixel(x, y, dot);
        for (int y = inside.top() + 1; y < inside.bottom(); ++y)
            for (const int x : {inside.left(), inside.right()})
                if ((x + y) % 2 == 0)
                    m_focusDots.setPixel(x, y, dot);
    }
    painter.drawImage(QPoint(0, 0), m_focusDots);
}

QRect xpcmdbutton::focusRect() const
{
    // Inside the skin's border, on the face, as a classic button draws it.
    return rect().adjusted(SkinEdge, SkinEdge, -SkinEdge, -SkinEdge);
}

void xpcmdbutton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void xpcmdbutton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void xpcmdbutton::keyPressEvent(QKeyEvent *event)
{
    short KeyCode = InputMasks::keyCode(*event);
    short Shift = InputMasks::shift(event->modifiers());
    emit KeyDown(KeyCode, Shift);
    short KeyAscii = InputMasks::keyAscii(*event);
    if (KeyAscii != 0)
        emit KeyPress(KeyAscii);
}

void xpcmdbutton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    short KeyCode = InputMasks::keyCode(*event);
    short Shift = InputMasks::shift(event->modifiers());
    emit KeyUp(KeyCode, Shift);
}

void xpcmdbutton::mousePressEvent(QMouseEvent *event)
{
    m_clicks.pressed(*event);
    SkinnedControl::mousePressEvent(event);
}

void xpcmdbutton::mouseReleaseEvent(QMouseEvent *event)
{
    SkinnedControl::mouseReleaseEvent(event);
    if (m_clicks.releaseClicks(*event, rect()))
        emit Click();
}

void xpcmdbutton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click is not answered: it only keeps its release from counting as a click. One
    // whose first press went to another control is a first press here.
    if (!m_clicks.doubleClicked(*event))
        mousePressEvent(event);
}
