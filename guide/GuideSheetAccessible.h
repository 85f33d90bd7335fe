// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QVector>

class GuideSheet;

// What a screen reader finds on the guide's page: its texts and faces, which the page paints
// itself, each a child of the page with its role, its name and its place on the screen, in
// reading order. The children are made when a reader first asks for them.
class GuideSheetAccessible : public QAccessibleWidget
{
public:
    explicit GuideSheetAccessible(GuideSheet *sheet);
    ~GuideSheetAccessible() override;

    // Makes every guide page answer with this interface; once is enough.
    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    GuideSheet *sheet() const;
    void makeChildren() const;

    mutable QVector<QAccessible::Id> m_children;
    mutable bool m_made = false;
};
