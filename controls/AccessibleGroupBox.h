#pragma once

#include <QAccessibleWidget>

class xpgroupbox;

// The skinned group box as a grouping named by its caption. Its caption label and its picture
// holder belong to the frame; the controls placed in it are its children.
class AccessibleGroupBox : public QAccessibleWidget
{
public:
    explicit AccessibleGroupBox(xpgroupbox *groupBox);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QWidget *> placedControls() const;
};
