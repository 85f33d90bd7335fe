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

    // "Fermer" and the close box both unload the window; the unload shrinks it away and ends the
    // program from inside the close event.
    Process process;
    WidgetOuterSize form1Size(form1);
    ClosingAnimation closing(form1Size, process);
    QObject::connect(&form1, &Form1::unloading, &form1, [&closing](bool &cancel) { closing.unload(cancel); });

    form1.load();
    form1.show();
    return app.exec();
}
