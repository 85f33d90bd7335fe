// The composition root: builds the platform services and the windows, and wires the main window's
// notifications to the parts that answer them.
#include "ClosingAnimation.h"
#include "Form1.h"
#include "MessageBox.h"
#include "Process.h"
#include "RandomSource.h"
#include "WidgetOuterSize.h"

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

    // "Fermer" and the close box both unload the window: the window shrinks away, and then the
    // program ends with status 0.
    Process process;
    WidgetOuterSize form1Size(form1);
    ClosingAnimation closing(form1Size, process);
    QObject::connect(&form1, &Form1::unloading, &closing, &ClosingAnimation::unload);

    form1.load();
    form1.show();
    return app.exec();
}
