// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceGuide.h"

#include "AccessibleRole.h"
#include "GuideCell.h"
#include "GuideSheet.h"
#include "GuideText.h"
#include "GuideTraps.h"
#include "RetainedScrollStyle.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using GuideEntries::Part;

// In its widest arrangement the guide shows this many columns of faces.
constexpr int WidestColumns = 4;

// The opening words, a paragraph a string: **bold** for the parts, `this` for what to type.
const char *const Introduction[] = {
    "Un visage se lit comme un smiley couché, de gauche à droite, et s’écrit avec un caractère "
    "par partie\u00a0: **les yeux**, puis **le nez**, qui décide de toute la tête, puis **la "
    "bouche**, puis **le chiffre de la couleur**, ou rien pour un visage jaune. Le visage jaune "
    "tout simple qui sourit s’écrit `:-)`\u00a0; le même en rouge, `:-)1`.",
    "Les majuscules et les espaces comptent\u00a0: `x` n’est pas `X`, et une espace de trop rend "
    "la réponse fausse. `O` est toujours la lettre\u00a0; le chiffre `0` ne sert qu’à la "
    "couleur. Chaque trait est dessiné comme le caractère se présente quand on redresse le "
    "smiley\u00a0: `\\` monte vers la droite et `/` descend.",
    "Chaque image ci-dessous est le visage de départ, `:-)`, où seule la partie décrite change.",
};

// A paragraph of the opening words, its marks turned into fonts.
std::unique_ptr<GuideText> paragraph(const char *marked, const QFont &base, const QFont &bold,
                                     const QFont &typed)
{
    const QString source = QString::fromUtf8(marked);
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (int i = 0; i < source.size();) {
        const bool strong = QStringView(source).mid(i, 2) == u"**";
        const bool code = source.at(i) == QLatin1Char('`');
        if (!strong && !code) {
            text += source.at(i++);
            continue;
        }
        const QString mark = strong ? QStringLiteral("**") : QStringLiteral("`");
        const int end = source.indexOf(mark, i + mark.size());
        QTextLayout::FormatRange range;
        range.start = text.size();
        text += QStringView(source).mid(i + mark.size(), end - i - mark.size());
        range.length = text.size() - range.start;
        range.format.setFont(strong ? bold : typed);
        formats << range;
        i = end + mark.size();
    }
    return std::make_unique<GuideText>(text, base, formats);
}

// What to type, in the fixed font, bold, at `factor` times the size of `base`.
QFont typedFont(const QFont &fixed, const QFont &base, qreal factor)
{
    QFont font = fixed;
    font.setStyleStrategy(base.styleStrategy());
    font.setPointSizeF(base.pointSizeF() * factor);
    font.setBold(true);
    return font;
}

// Lays the page out for the width of the window, less the bar where the page is taller than the
// window; a scroll area left to size the page itself keeps the bar of an earlier, narrower size.
class DownScroll : public QScrollArea
{
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        if (QWidget *page = widget()) {
            const QSize room = maximumViewportSize();
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
            // Narrowed by the bar first: a page too tall for the window that way is taller
            // still without it, and need not be laid out at the full width at all.
            int width = room.width() - bar;
            int height = page->heightForWidth(width);
            if (height <= room.height()) {
                width = room.width();
                height = page->heightForWidth(width);
                if (height > room.height()) {
                    width -= bar;
                    height = page->heightForWidth(width);
                }
            }
            page->resize(width, height);
        }
        QScrollArea::resizeEvent(event);
    }
};

} // namespace

FaceGuide::FaceGuide(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FaceGuide"));
    setWindowTitle(QStringLiteral("Comment jouer"));
    // Read out as the window it is, by its title, not as a filler.
    AccessibleRole::set(this, QAccessible::Window);
    // Asked before the page is built, the window manager works the frame out while it is.
    m_frame.emplace(this);
    // Latin text needs no shaping, and shaping its some four thousand words is most of what
    // opening the guide costs; the words are laid out as the font's advances have them.
    QFont unshaped = font();
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    setFont(unshaped);

    // Each font is resolved once, here, and handed to every text that is set in it.
    m_fonts.text = font();
    m_fonts.bold = font();
    m_fonts.bold.setBold(true);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_fonts.characters = typedFont(fixed, font(), 1.6);
    const QFont typed = typedFont(fixed, font(), 1);

    m_sheet = new GuideSheet(this);
    for (const char *marked : Introduction)
        m_sheet->addText(paragraph(marked, m_fonts.text, m_fonts.bold, typed));

    addSection(QStringLiteral("Les yeux : 1er caractère"), partCells(Part::Eyes, 2));
    addSection(QStringLiteral("Le nez, toute la tête : 2e caractère"), partCells(Part::Nose, 2));
    addSection(QStringLiteral("La bouche : 3e caractère"), partCells(Part::Mouth, 2));
    // The colour reads at any size; its faces are smaller.
    addSection(QStringLiteral("La couleur : à la fin"), partCells(Part::Color, 1));
    addSection(QStringLiteral("Les pièges : à gauche le visage, à droite celui qu’on croit voir"),
               trapCells(2));

    m_scroll = new DownScroll;
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Every text wraps and every row of faces reflows, so nothing needs the page to be wider
    // than the window: it scrolls down only.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_sheet);
    // Made after the bar, the style is also deleted after it, with the scroll area.
    auto *barStyle = new RetainedScrollStyle;
    barStyle->setParent(m_scroll);
    m_scroll->verticalScrollBar()->setStyle(barStyle);
    // The page keys and the arrows scroll it as soon as it opens.
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_scroll);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);

    ensurePolished();
}

// Shown without being fitted to a room first, the guide takes the screen's, less a frame.
void FaceGuide::showEvent(QShowEvent *event)
{
    if (!m_fitted) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        fitTo(screen ? screen->availableGeometry().size() - QSize(16, 40) : QSize(800, 600));
    }
    QWidget::showEvent(event);
    // The window is asked for once this returns, and the window system takes a while to frame
    // and show it, while the game would only wait: the page makes what its first paint takes in
    // that time, at the first turn of the event loop, unless it has been painted by then.
    // So does the bar, whose style paints each of its looks once and keeps it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_sheet->prepare(m_sheet->visibleRegion());
            if (QScrollBar *bar = m_scroll->verticalScrollBar(); bar->isVisible()) {
                QImage pixel(1, 1, QImage::Format_RGB32);
                pixel.setDevicePixelRatio(bar->devicePixelRatioF());
                bar->render(&pixel);
            }
        },
        Qt::QueuedConnection);
}

void FaceGuide::addSection(const QString &title, std::vector<std::unique_ptr<GuideCell>> cells)
{
    m_sheet->addText(std::make_unique<GuideText>(title, m_fonts.bold));
    m_sheet->addCells(std::move(cells));
}

std::vector<std::unique_ptr<GuideCell>> FaceGuide::partCells(Part part, int scale) const
{
    std::vector<std::unique_ptr<GuideCell>> cells;
    for (const GuideEntry &entry : GuideEntries::entries(part))
        cells.push_back(std::make_unique<GuideCell>(
            QVector<GuideCell::Face>{{entry.face, entry.character, entry.accessibleName}},
            entry.description, scale, GuideCell::Words::BesideOrBelow, m_fonts.text,
            m_fonts.characters));
    return cells;
}

std::vector<std::unique_ptr<GuideCell>> FaceGuide::trapCells(int scale) const
{
    std::vector<std::unique_ptr<GuideCell>> cells;
    for (const GuideTrap &trap : GuideTraps::traps()) {
        const GuideFaces::Parts real{trap.real[0], trap.real[1], trap.real[2], trap.real[3]};
        const GuideFaces::Parts seenAs{trap.seenAs[0], trap.seenAs[1], trap.seenAs[2],
                                       trap.seenAs[3]};
        cells.push_back(std::make_unique<GuideCell>(
            QVector<GuideCell::Face>{
                {real, trap.realAnswer(), QStringLiteral("piège ") + trap.realAnswer()},
                {seenAs, trap.seenAsAnswer(), QStringLiteral("ressemble à ") + trap.seenAsAnswer()}},
            trap.text, scale, GuideCell::Words::Below, m_fonts.text, m_fonts.characters));
    }
    return cells;
}

int FaceGuide::preferredWidth() const
{
    return m_sheet->widthForColumns(WidestColumns);
}

void FaceGuide::fitTo(const QSize &room)
{
    m_fitted = true;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    const int preferred = preferredWidth();
    int width = std::min(preferred, room.width());
    // Cut short by the room beside the game, the page is most often taller than the screen: it
    // is laid out for the width the bar leaves it first, and whole only where that fits.
    if (width < preferred && m_sheet->heightForWidth(width - bar) > room.height()) {
        resize(std::max(width, 1), std::max(room.height(), 1));
        return;
    }
    int height = m_sheet->heightForWidth(width);
    if (height > room.height()) {
        // Scrolled: the bar takes its width from the page, not from the room beside it.
        width = std::min(preferred + bar, room.width());
        height = room.height();
    }
    resize(std::max(width, 1), std::max(height, 1));
}

// Closed, a window gives its native window back, and the next F1 would build one anew, with the
// window system's bookkeeping for it: some of which stays behind at every opening. The guide
// only hides, and comes back in the same native window.
void FaceGuide::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

void FaceGuide::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "FaceGuide.moc"
