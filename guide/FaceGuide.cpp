// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceGuide.h"

#include "AccessibleRole.h"
#include "PixelPicture.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {

using GuideEntries::Part;

// Room for a few words beside each face; longer descriptions wrap onto up to four lines.
constexpr int DescriptionWidth = 118;

QString introduction()
{
    return QStringLiteral(
        "<p>Un visage se lit comme un smiley couché, de gauche à droite, et s’écrit avec un "
        "caractère par partie&nbsp;: <b>les yeux</b>, puis <b>le nez</b>, qui décide de toute la "
        "tête, puis <b>la bouche</b>, puis <b>le chiffre de la couleur</b>, ou rien pour un "
        "visage jaune. Le visage jaune tout simple qui sourit s’écrit <tt><b>:-)</b></tt>&nbsp;; "
        "le même en rouge, <tt><b>:-)1</b></tt>.</p>"
        "<p>Les majuscules et les espaces comptent&nbsp;: <tt><b>x</b></tt> n’est pas "
        "<tt><b>X</b></tt>, et une espace de trop rend la réponse fausse. <tt><b>O</b></tt> est "
        "toujours la lettre&nbsp;; le chiffre <tt><b>0</b></tt> ne sert qu’à la couleur. Chaque "
        "trait est dessiné comme le caractère se présente quand on redresse le smiley&nbsp;: "
        "<tt><b>\\</b></tt> monte vers la droite et <tt><b>/</b></tt> descend.</p>"
        "<p>Chaque image ci-dessous est le visage de départ, <tt><b>:-)</b></tt>, où seule la "
        "partie décrite change.</p>");
}

QFont characterFont(const QFont &base)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(base.pointSizeF() * 1.6);
    font.setBold(true);
    return font;
}

} // namespace

FaceGuide::FaceGuide(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FaceGuide"));
    setWindowTitle(QStringLiteral("Comment jouer"));
    // Read out as the window it is, by its title, not as a filler.
    AccessibleRole::set(this, QAccessible::Window);

    m_content = new QWidget;
    auto *layout = new QVBoxLayout(m_content);
    auto *intro = new QLabel(introduction());
    intro->setTextFormat(Qt::RichText);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *sections = new QHBoxLayout;
    sections->setSpacing(18);
    sections->addLayout(section(QStringLiteral("Les yeux : 1er caractère"), Part::Eyes, 2, 8));
    sections->addLayout(
        section(QStringLiteral("Le nez, toute la tête : 2e caractère"), Part::Nose, 2, 8));
    sections->addLayout(section(QStringLiteral("La bouche : 3e caractère"), Part::Mouth, 2, 6));
    // The colour reads at any size; its faces are smaller so that all eleven fit in a column.
    sections->addLayout(section(QStringLiteral("La couleur : à la fin"), Part::Color, 1, 11));
    layout->addLayout(sections);
    layout->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // Squeezed, the wrapped descriptions would grow taller than their faces; a small screen
    // scrolls the guide instead. Measured in place and polished, as it will be shown.
    m_content->ensurePolished();
    m_content->setMinimumSize(m_content->sizeHint());

    resize(fittedSize());
}

// All of it at once where the screen has room. A smaller screen scrolls it, and the scroll bar
// that one side needs is added to the other, so the side that fitted is not cut by it.
QSize FaceGuide::fittedSize() const
{
    QSize size = contentSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return size;
    // Room for the window's frame and title bar.
    const QSize room = screen->availableGeometry().size() - QSize(16, 40);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (size.width() > room.width())
        size.rheight() += bar;
    if (size.height() > room.height())
        size.rwidth() += bar;
    return size.boundedTo(room);
}

QSize FaceGuide::contentSize() const
{
    return m_content->sizeHint();
}

QVBoxLayout *FaceGuide::section(const QString &heading, Part part, int scale, int rows)
{
    auto *column = new QVBoxLayout;
    auto *title = new QLabel(heading);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    column->addWidget(title);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    const QFont charFont = characterFont(font());
    const QVector<GuideEntry> entries = GuideEntries::entries(part);
    for (int i = 0; i < entries.size(); ++i) {
        const GuideEntry &entry = entries.at(i);
        const int row = i % rows;
        const int first = (i / rows) * 3;

        auto *picture = new PixelPicture(entry.picture, scale);
        AccessibleRole::set(picture, QAccessible::Graphic);
        picture->setAccessibleName(entry.accessibleName);
        grid->addWidget(picture, row, first);

        auto *character = new QLabel(entry.character);
        character->setTextFormat(Qt::PlainText);
        character->setFont(part == Part::Color && entry.character.size() > 1 ? font() : charFont);
        character->setAlignment(Qt::AlignCenter);
        character->setMinimumWidth(QFontMetrics(charFont).horizontalAdvance(QLatin1Char('M')) + 8);
        grid->addWidget(character, row, first + 1);

        auto *description = new QLabel(entry.description);
        description->setTextFormat(Qt::PlainText);
        if (part != Part::Color) {
            description->setWordWrap(true);
            description->setFixedWidth(DescriptionWidth);
        }
        grid->addWidget(description, row, first + 2);
    }
    column->addLayout(grid);
    column->addStretch();
    return column;
}

void FaceGuide::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
