// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include "MaximiseRefusal.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Opens beside its parent, so the verdict stands next to the face it speaks of instead of over
// it. The box settles its size only as it is shown; it is moved then, before it is on screen.
class BesideBox : public QMessageBox
{
    Q_OBJECT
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

// Under Wayland a window that gets the keyboard back asks the compositor to activate it, and
// the answer takes a round trip. A box opened the moment the one before it closed (the tally
// after the tenth verdict) takes the keyboard before that request arrives, and the compositor
// then marks the game's own main window as wanting attention. So the next box waits, a moment
// at most and with the player's input held back, until the window it speaks for has the
// keyboard again and its request is through.
void settleAfterLastBox(const QWidget *parent)
{
    if (!parent || !WindowPlacement::leftToWindowSystem() || parent->window()->isActiveWindow()
        || !parent->window()->isVisible())
        return;
    QElapsedTimer waited;
    waited.start();
    constexpr int MostMs = 500;
    constexpr int RoundTripMs = 50;
    while (!parent->window()->isActiveWindow() && waited.elapsed() < MostMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 10);
    const qint64 activeAt = waited.elapsed();
    while (waited.elapsed() < activeAt + RoundTripMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 10);
}

} // namespace

QString applicationTitle()
{
    return QStringLiteral("Mirthwick");
}

void DialogMessageBox::show(QWidget *parent, const QString &text)
{
    settleAfterLastBox(parent);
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

#include "MessageBox.moc"
