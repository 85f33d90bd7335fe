// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include "MaximiseRefusal.h"
#include "WindowPlacement.h"

#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Opens beside its parent, so the verdict stands next to the face it speaks of instead of over
// it. The box settles its size only as it is shown; it is moved then, before it is on screen.
class BesideBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            WindowPlacement::placeBeside(this, parentWidget() ? parentWidget()->window() : nullptr);
    }
};

} // namespace

QString applicationTitle()
{
    return QStringLiteral("Mirthwick");
}

void DialogMessageBox::show(QWidget *parent, const QString &text)
{
    BesideBox box(parent);
    box.setWindowTitle(applicationTitle());
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    // Some styles put a picture on dialog buttons; the game's boxes carry none at all.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // QMessageBox's own setter turns a box that is modal to its window into a sheet, and a sheet
    // gets no title bar where Qt draws the frame itself (weston, GNOME): the box stays a dialog.
    box.QDialog::setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    new MaximiseRefusal(box);
    box.exec();
}
