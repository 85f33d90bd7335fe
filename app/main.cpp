// The composition root: builds the platform services and the windows, and wires the main window's
// notifications to the parts that answer them.
#include "Form1.h"
#include "MessageBox.h"
#include "RandomSource.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirthwick"));
    QApplication::setOrganizationName(QStringLiteral("Ostvar"));

    DialogMessageBox messages;
    ClockRandom random;

    Form1 form1(messages, random);
    QObject::connect(&form1, &Form1::quitRequested, &form1, &Form1::close);

    form1.load();
    form1.show();
    return app.exec();
}
