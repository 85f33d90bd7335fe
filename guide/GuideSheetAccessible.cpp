// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideSheetAccessible.h"

#include "GuideSheet.h"

#include <QPointer>

namespace {

// One text or face of the page. It asks the page where the piece is each time, so that it
// follows the page as it is laid out anew and scrolled.
class Piece : public QAccessibleInterface
{
public:
    // The index is the piece's position in GuideSheet::pieces(), and it has to keep meaning the
    // same piece for as long as this object lives. Role and name are copied once; only the
    // rectangle is looked up again.
    Piece(GuideSheet *sheet, int index, QAccessible::Role role, const QString &name)
        : m_sheet(sheet), m_index(index), m_role(role), m_name(name)
    {
    }
    // Screen readers hold it by pointer, through the accessibility cache.
    Piece(const Piece &) = delete;
    Piece &operator=(const Piece &) = delete;

    // The page can be destroyed while a reader still holds this piece. The guarded pointer then
    // turns null, and the methods below that need the page answer with nothing instead of reaching
    // into it.
    bool isValid() const override { return !m_sheet.isNull(); }
    // A piece is painted, not a widget, so there is no object to hand out; a reader finds the page
    // through parent().
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_sheet ? m_sheet->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_sheet ? QAccessible::queryAccessibleInterface(m_sheet.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_name : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_sheet)
            return QRect();
        // The list is built anew on each call, so the answer follows the last layout. Before the
        // page is laid out the piece is listed with an empty rectangle.
        const QVector<GuideSheet::Piece> pieces = m_sheet->pieces();
        if (m_index >= pieces.size())
            return QRect();
        const QRect place = pieces[m_index].rect;
        // The page gives its own coordinates, while accessibility rectangles are in screen
        // coordinates.
        return QRect(m_sheet->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_sheet || !m_sheet->isVisible()) {
            state.invisible = true;
            return state;
        }
        // Scrolled out of the window, a piece is there but not on view.
        const QVector<GuideSheet::Piece> pieces = m_sheet->pieces();
        // Both sides are in the page's coordinates. A piece showing even partly still counts as on
        // view; one not laid out yet has an empty rectangle and so counts as offscreen.
        if (m_index < pieces.size() && m_sheet->visibleRegion().intersected(pieces[m_index].rect).isEmpty())
            state.offscreen = true;
        return state;
    }

private:
    QPointer<GuideSheet> m_sheet;
    int m_index;
    QAccessible::Role m_role;
    QString m_name;
};

// Qt offers objects of other classes here too; null leaves them to the other factories.
QAccessibleInterface *sheetInterface(const QString &, QObject *object)
{
    if (auto *sheet = qobject_cast<GuideSheet *>(object))
        return new GuideSheetAccessible(sheet);
    return nullptr;
}

} // namespace

GuideSheetAccessible::GuideSheetAccessible(GuideSheet *sheet) : QAccessibleWidget(sheet)
{
}

GuideSheetAccessible::~GuideSheetAccessible()
{
    // Registering handed the pieces to the accessibility cache, which would otherwise keep them
    // after the page's interface is gone.
    for (QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

void GuideSheetAccessible::install()
{
    // Each GuideSheet calls this from its constructor; the static's initialiser runs on the first
    // call only.
    static const bool installed = [] {
        QAccessible::installFactory(sheetInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

GuideSheet *GuideSheetAccessible::sheet() const
{
    // The cast holds because the constructor takes nothing but a GuideSheet.
    return static_cast<GuideSheet *>(widget());
}

// The pieces do not change once the page is built: only where they are.
void GuideSheetAccessible::makeChildren() const
{
    // A flag of its own, rather than a test for an empty list, so that a page without pieces is
    // not asked again.
    if (m_made)
        return;
    m_made = true;
    const QVector<GuideSheet::Piece> pieces = sheet()->pieces();
    // Child i is made from pieces()[i], which keeps the children in reading order and lets each
    // find its place again by index.
    for (int i = 0; i < pieces.size(); ++i)
        m_children << QAccessible::registerAccessibleInterface(
            new Piece(sheet(), i, pieces[i].role, pieces[i].name));
}

int GuideSheetAccessible::childCount() const
{
    makeChildren();
    return m_children.size();
}

QAccessibleInterface *GuideSheetAccessible::child(int index) const
{
    makeChildren();
    if (index < 0 || index >= m_children.size())
        return nullptr;
    return QAccessible::accessibleInterface(m_children[index]);
}

int GuideSheetAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    makeChildren();
    // Compares identities: an interface that is not one of this page's pieces gives -1.
    for (int i = 0; i < m_children.size(); ++i)
        if (QAccessible::accessibleInterface(m_children[i]) == child)
            return i;
    return -1;
}

QAccessibleInterface *GuideSheetAccessible::childAt(int x, int y) const
{
    makeChildren();
    // The point is in screen coordinates, as is Piece::rect(). The first piece holding it wins,
    // and a point in a margin or gap gives null.
    for (int i = 0; i < m_children.size(); ++i) {
        QAccessibleInterface *piece = QAccessible::accessibleInterface(m_children[i]);
        if (piece && piece->rect().contains(x, y))
            return piece;
    }
    return nullptr;
}
