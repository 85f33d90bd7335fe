#include "MessageBox.h"

#include <QMessageBox>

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
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}
