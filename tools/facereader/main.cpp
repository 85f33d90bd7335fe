// SPDX-License-Identifier: GPL-3.0-or-later
// facereader: tells which answer a face on a screenshot stands for. It composes every face the
// game can draw, with the game's own face picture and pictures, and matches them pixel for pixel.
//   facereader SHOT.png [--at X,Y] [--scale N]   prints the answer; with several answers that
//                                                show the same face, each on a line
//   facereader SHOT.png --where [...]            the same, after a first line "X,Y N": where
//                                                the face was found and at what scale
//   facereader --serve [--at X,Y] [--scale N]    reads screenshot paths from stdin, one a line,
//                                                and answers each as --where does, then an
//                                                empty line; "none" where no face is found.
//                                                The faces are composed only once.
//   facereader --lookalikes                      prints every group of answers sharing a face
// X,Y is the top-left device pixel of the face picture box in the screenshot and N the device
// pixels to a logical one; without them the whole screenshot is searched, at ratios 1 to 4.
// Exit status: 0 one answer, 3 several answers, 1 no face found, 2 wrong use.

#include "FaceCatalogue.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QTextStream>

#include <optional>

namespace {

struct Reading
{
    QPoint at;
    int scale = 0;
    QStringList answers;
    QString error;
};

struct Where
{
    std::optional<QPoint> at;
    QVector<int> scales{1, 2, 3, 4};
};

Reading readShot(const FaceCatalogue &catalogue, const QString &file, const Where &where)
{
    Reading reading;
    const QImage shot = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        reading.error = QStringLiteral("cannot read ") + file;
        return reading;
    }
    for (const int n : where.scales) {
        if (where.at) {
            reading.answers = catalogue.read(shot, *where.at, n);
            reading.at = *where.at;
        } else {
            const QVector<FaceCatalogue::Found> found = catalogue.locate(shot, n);
            if (found.size() > 1) {
                reading.error = QStringLiteral("%1 faces in %2; pick one with --at")
                                    .arg(found.size()).arg(file);
                return reading;
            }
            if (!found.isEmpty()) {
                reading.answers = found.first().answers;
                reading.at = found.first().at;
            }
        }
        if (!reading.answers.isEmpty()) {
            reading.scale = n;
            return reading;
        }
    }
    reading.error = QStringLiteral("no face of the game in ") + file;
    return reading;
}

void print(QTextStream &out, const Reading &reading, bool where)
{
    if (where)
        out << reading.at.x() << ',' << reading.at.y() << ' ' << reading.scale << '\n';
    for (const QString &answer : reading.answers)
        out << answer << '\n';
}

} // namespace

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
    const QCommandLineOption where(QStringLiteral("where"), QStringLiteral("say where the face is"));
    const QCommandLineOption serve(QStringLiteral("serve"), QStringLiteral("read paths from stdin"));
    const QCommandLineOption lookalikes(QStringLiteral("lookalikes"),
                                        QStringLiteral("list answers that share a face"));
    parser.addOptions({at, scale, where, serve, lookalikes});
    parser.addHelpOption();
    parser.process(app);

    Where place;
    if (parser.isSet(scale)) {
        bool ok = false;
        const int n = parser.value(scale).toInt(&ok);
        if (!ok || n < 1) {
            err << "facereader: --scale takes a whole number from 1\n";
            return 2;
        }
        place.scales = {n};
    }
    if (parser.isSet(at)) {
        const QStringList xy = parser.value(at).split(QLatin1Char(','));
        bool okX = false, okY = false;
        place.at = QPoint(xy.value(0).toInt(&okX), xy.value(1).toInt(&okY));
        if (xy.size() != 2 || !okX || !okY) {
            err << "facereader: --at takes X,Y\n";
            return 2;
        }
    }

    if (parser.isSet(lookalikes)) {
        const FaceCatalogue catalogue;
        for (const QStringList &group : catalogue.lookalikes())
            out << group.join(QLatin1Char(' ')) << '\n';
        return 0;
    }
    if (parser.isSet(serve)) {
        const FaceCatalogue catalogue;
        QTextStream in(stdin);
        QString file;
        while (in.readLineInto(&file)) {
            const Reading reading = readShot(catalogue, file, place);
            if (reading.answers.isEmpty())
                out << "none\n";
            else
                print(out, reading, true);
            out << '\n';
            out.flush();
        }
        return 0;
    }
    if (parser.positionalArguments().size() != 1) {
        err << parser.helpText();
        return 2;
    }

    const FaceCatalogue catalogue;
    const Reading reading = readShot(catalogue, parser.positionalArguments().constFirst(), place);
    if (reading.answers.isEmpty()) {
        err << "facereader: " << reading.error << '\n';
        return reading.error.startsWith(QLatin1String("no face")) ? 1 : 2;
    }
    print(out, reading, parser.isSet(where));
    return reading.answers.size() == 1 ? 0 : 3;
}
