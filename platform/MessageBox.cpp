#include "MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

QString applicationTitle()
{
    return QStringLiteral("Mirthwick");
}

void DialogMessageBox::show(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    box.setWindowTitle(applicationTitle());
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    // Some styles put a picture on dialog buttons; the game's boxes carry none at all.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}
