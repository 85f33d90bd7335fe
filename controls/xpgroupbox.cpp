#include "xpgroupbox.h"

#include "ControlsAccessibility.h"
#include "InputMasks.h"
#include "Label.h"
#include "Twips.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr OLE_COLOR EnabledCaption = 0x00D54600;
constexpr OLE_COLOR DisabledCaption = 0x0092A1A1;
constexpr OLE_COLOR DefaultBackColor = 0x0000FFFF;

struct Piece
{
    QRect dest;
    QRect source;
};

} // namespace

xpgroupbox::xpgroupbox(QWidget *parent) : QWidget(parent)
{
    installControlsAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    img = new QLabel(this);
    img->setObjectName(QStringLiteral("img"));
    img->setPixmap(QPixmap(QStringLiteral(":/art/frame.gif")));
    img->hide();

    lbl = new Label(this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl->setOpaque(true);
    lbl->setBackColor(OleColor::toQColor(OleColor::WindowBackground));
    lbl->setForeColor(OleColor::toQColor(OleColor::WindowText));
    lbl->setAutoSize(true);
    lbl->setCaption(QStringLiteral("Label1"));
    connect(lbl, &Label::Change, this, &xpgroupbox::PaintFrame);
    connect(lbl, &Label::Click, this, &xpgroupbox::Click);
    connect(lbl, &Label::DblClick, this, &xpgroupbox::DblClick);
    connect(lbl, &Label::MouseDown, this, &xpgroupbox::raiseMouseDown);
    connect(lbl, &Label::MouseMove, this, &xpgroupbox::raiseMouseMove);
    connect(lbl, &Label::MouseUp, this, &xpgroupbox::raiseMouseUp);

    resize(Twips::toPixels(2985), Twips::toPixels(1335));
    PaintFrame();
}

void xpgroupbox::setEnabled(bool New_Enabled)
{
    QWidget::setEnabled(New_Enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
    lbl->setForeColor(OleColor::toQColor(isEnabled() ? EnabledCaption : DisabledCaption));
}

void xpgroupbox::setFont(const FontRef &New_Font)
{
    FontValue = New_Font;
    if (FontValue) {
        QWidget::setFont(*FontValue);
        lbl->setFont(*FontValue);
    }
    PaintFrame();
    emit PropertyChanged(QStringLiteral("Font"));
}

void xpgroupbox::setBackColor(OLE_COLOR New_BackColor)
{
    BackColorValue = New_BackColor;
    emit PropertyChanged(QStringLiteral("BackColor"));
    const QColor colour = OleColor::toQColor(BackColorValue);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    lbl->setBackColor(colour);
    PaintFrame();
}

QString xpgroupbox::Caption() const
{
    return lbl->Caption();
}

void xpgroupbox::setCaption(const QString &New_Caption)
{
    lbl->setCaption(New_Caption);
    PaintFrame();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    emit PropertyChanged(QStringLiteral("Caption"));
}

void xpgroupbox::InitProperties(const AmbientProperties &ambient)
{
    setCaption(ambient.displayName);
    setEnabled(true);
    setFont(std::make_shared<QFont>(ambient.font));
    setBackColor(DefaultBackColor);
}

void xpgroupbox::ReadProperties(const PropertyBag &bag, const AmbientProperties &ambient)
{
    setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    setFont(std::make_shared<QFont>(
        bag.read(QStringLiteral("Font"), QVariant::fromValue(ambient.font)).value<QFont>()));
    setBackColor(bag.read(QStringLiteral("BackColor"), DefaultBackColor).toUInt());
    setCaption(bag.read(QStringLiteral("Caption"), ambient.displayName).toString());
}

void xpgroupbox::WriteProperties(PropertyBag &bag, const AmbientProperties &ambient) const
{
    bag.write(QStringLiteral("Caption"), lbl->Caption(), ambient.displayName);
    bag.write(QStringLiteral("Enabled"), isEnabled(), true);
    bag.write(QStringLiteral("Font"), QVariant::fromValue(FontValue ? *FontValue : ambient.font),
              QVariant::fromValue(ambient.font));
    bag.write(QStringLiteral("BackColor"), BackColorValue, DefaultBackColor);
}

bool xpgroupbox::isOwnPart(const QWidget *widget) const
{
    return widget == lbl || widget == img;
}

void xpgroupbox::PaintFrame()
{
    const int W = width();
    const int H = height();
    // The top line runs through the middle of the caption; halves round to even, as the frame
    // has always been measured.
    const int L = lbl->height();
    const short T = short(int(std::nearbyint(double(L))) / 2);
    const int E = int((H - 6.0) - T);
    lbl->move(15, 0);

    // Corners unscaled; the one-pixel runs of line stretch along the edges. A frame too small
    // for its corners gets only the pieces that still have a size.
    const Piece pieces[] = {
        {{0, T, 3, 3}, {0, 0, 3, 3}},
        {{W - 3, T, 3, 3}, {19, 0, 3, 3}},
        {{W - 3, H - 3, 3, 3}, {19, 17, 3, 3}},
        {{0, H - 3, 3, 3}, {0, 17, 3, 3}},
        {{3, T, W - 6, 1}, {3, 0, 16, 1}},
        {{W - 1, T + 3, 1, E}, {21, 3, 1, 14}},
        {{3, H - 1, W - 6, 1}, {3, 19, 16, 1}},
        {{0, T + 3, 1, E}, {0, 3, 1, 14}},
    };
    const QImage picture = img->pixmap().toImage();
    m_surface.begin(size(), devicePixelRatioF());
    m_surface.clear(OleColor::toQColor(BackColorValue));
    for (const Piece &piece : pieces)
        if (piece.dest.width() > 0 && piece.dest.height() > 0)
            m_surface.paintPicture(picture, piece.dest, piece.source);
    m_surface.end();
    update();
}

void xpgroupbox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PaintFrame();
}

void xpgroupbox::paintEvent(QPaintEvent *)
{
    if (!m_surface.matches(size(), devicePixelRatioF()))
        PaintFrame();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_surface.image());
}

void xpgroupbox::raiseMouseDown(short Button, short Shift, float x, float Y)
{
    emit MouseDown(Button, Shift, x, Y);
}

void xpgroupbox::raiseMouseMove(short Button, short Shift, float x, float Y)
{
    emit MouseMove(Button, Shift, x, Y);
}

void xpgroupbox::raiseMouseUp(short Button, short Shift, float x, float Y)
{
    emit MouseUp(Button, Shift, x, Y);
}

void xpgroupbox::mousePressEvent(QMouseEvent *event)
{
    raiseMouseDown(InputMasks::button(event->button()), InputMasks::shift(event->modifiers()),
                   float(event->position().x()), float(event->position().y()));
}

void xpgroupbox::mouseMoveEvent(QMouseEvent *event)
{
    raiseMouseMove(InputMasks::buttons(event->buttons()), InputMasks::shift(event->modifiers()),
                   float(event->position().x()), float(event->position().y()));
}

void xpgroupbox::mouseReleaseEvent(QMouseEvent *event)
{
    raiseMouseUp(InputMasks::button(event->button()), InputMasks::shift(event->modifiers()),
                 float(event->position().x()), float(event->position().y()));
}
