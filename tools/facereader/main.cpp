// facereader: tells which answer a face on a screenshot stands for. It composes every face the
// game can draw, with the game's own face picture and pictures, and matches them pixel for pixel.
//   facereader SHOT.png [--at X,Y] [--scale N]   prints the answer; with several answers that
//                                                show the same face, each on a line
//   facereader SHOT.png --where [...]            the same, after a first line "X,Y N": where
//                                                the face was found and at what scale
//   facereader --lookalikes                      prints every group of answers sharing a face
// X,Y is the top-left device pixel of the face picture box in the screenshot and N the device
// pixels to a logical one; without them the whole screenshot is searched, at ratios 1 to 4.
// Exit status: 0 one answer, 3 several answers, 1 no face found, 2 wrong use.

#include "FaceCatalogue.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The catalogue is composed offscreen; the screenshot says what scale to read at.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("shot"), QStringLiteral("screenshot (PNG)"));
    const QCommandLineOption at(QStringLiteral("at"), QStringLiteral("face's top left"), QStringLiteral("X,Y"));
    const QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("device pixels per pixel"),
                                   QStringLiteral("N"));
    const QCommandLineOption lookalikes(QStringLiteral("lookalikes"),
                                        QStringLiteral("list answers that share a face"));
    const QCommandLineOption where(QStringLiteral("where"), QStringLiteral("say where the face is"));
    parser.addOptions({at, scale, lookalikes, where});
    parser.addHelpOption();
    parser.process(app);

    if (parser.isSet(lookalikes)) {
        const FaceCatalogue catalogue;
        for (const QStringList &group : catalogue.lookalikes())
            out << group.join(QLatin1Char(' ')) << '\n';
        return 0;
    }
    if (parser.positionalArguments().size() != 1) {
        err << parser.helpText();
        return 2;
    }
    const QString file = parser.positionalArguments().first();
    const QImage shot = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        err << "facereader: cannot read " << file << '\n';
        return 2;
    }

    QVector<int> scales{1, 2, 3, 4};
    if (parser.isSet(scale)) {
        bool ok = false;
        const int n = parser.value(scale).toInt(&ok);
        if (!ok || n < 1) {
            err << "facereader: --scale takes a whole number from 1\n";
            return 2;
        }
        scales = {n};
    }

    const FaceCatalogue catalogue;
    QStringList answers;
    QPoint place;
    int placeScale = 0;
    if (parser.isSet(at)) {
        const QStringList xy = parser.value(at).split(QLatin1Char(','));
        bool okX = false, okY = false;
        const QPoint topLeft(xy.value(0).toInt(&okX), xy.value(1).toInt(&okY));
        if (xy.size() != 2 || !okX || !okY) {
            err << "facereader: --at takes X,Y\n";
            return 2;
        }
        for (const int n : scales)
            if (answers = catalogue.read(shot, topLeft, n); !answers.isEmpty()) {
                place = topLeft;
                placeScale = n;
                break;
            }
    } else {
        for (const int n : scales) {
            const QVector<FaceCatalogue::Found> found = catalogue.locate(shot, n);
            if (found.size() > 1) {
                err << "facereader: " << found.size() << " faces in " << file << "; pick one with --at\n";
                return 2;
            }
            if (!found.isEmpty()) {
                answers = found.first().answers;
                place = found.first().at;
                placeScale = n;
                break;
            }
        }
    }
    if (answers.isEmpty()) {
        err << "facereader: no face of the game in " << file << '\n';
        return 1;
    }
    if (parser.isSet(where))
        out << place.x() << ',' << place.y() << ' ' << placeScale << '\n';
    for (const QString &answer : answers)
        out << answer << '\n';
    return answers.size() == 1 ? 0 : 3;
}
