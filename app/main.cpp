// The composition root: builds the platform services and the windows, and wires the main window's
// notifications to the parts that answer them.
#include "ClosingAnimation.h"
#include "Form1.h"
#include "MessageBox.h"
#include "Process.h"
#include "RandomSource.h"
#include "RecordKeeper.h"
#include "ScoresOpener.h"
#include "SettingsStore.h"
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

    // The best record: read when the window loads, updated after every game; the scores window
    // reads the store on its own.
    SettingsStore store;
    RecordKeeper record(store, messages, &form1);
    QObject::connect(&form1, &Form1::loaded, &record, &RecordKeeper::LoadBestRecord);
    QObject::connect(&form1, &Form1::GameFinished, &record, &RecordKeeper::UpdateBestRecord);
    ScoresOpener scores(store, &form1);
    QObject::connect(&form1, &Form1::scoresRequested, &scores, &ScoresOpener::open);

    form1.load();
    form1.show();
    return app.exec();
}
