// SPDX-License-Identifier: GPL-3.0-or-later
// facesheet: composes real face pictures offscreen, as the game shows them, and lays them out in
// one PNG for review: a face per nose, a face per colour, and the faces where layers meet.
//   facesheet <art folder> <output.png>

#include "FacePicture.h"
#include "FaceTables.h"
#include "artparser.h"
#include "contactsheet.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

namespace {

// The descriptions of the art sources by picture name, for the captions of the heads.
QHash<QString, QString> readDescriptions(const QString &artDir)
{
    QHash<QString, QString> descriptions;
    // Subfolders are searched too, in no promised order. Two art files with the same base name
    // share one entry, and whichever is visited last keeps it.
    QDirIterator it(artDir, {QStringLiteral("*.art")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened is passed over, as is one that does not parse below: the
        // sheet still comes out, with an empty caption line for that picture.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ArtError error;
        const auto picture = ArtParser::parse(file.readAll().toStdString(),
                                              file.fileName().toStdString(), &error);
        // The key is the file name less its last suffix, so "a.b.art" is stored as "a.b". It has
        // to equal the picture name in the nose table, or the lookup in main finds nothing.
        if (picture)
            descriptions.insert(QFileInfo(file.fileName()).completeBaseName(),
                                QString::fromStdString(picture->description));
    }
    return descriptions;
}

// The order of the fields matters: main fills them by position, as eyes, nose, mouth, code.
struct Parts
{
    QString eyes, nose, mouth, code;
};

// The face as Form1 shows it once the smiley has been drawn with these parts.
QImage compose(const Parts &parts)
{
    return FacePicture::composedFace(parts.eyes, parts.nose, parts.mouth, parts.code);
}

QString answer(const Parts &parts)
{
    // Joined with no separator, so ";", "-", "(" and "1" give ";-(1".
    return parts.eyes + parts.nose + parts.mouth + parts.code;
}

const char *colourName(const QString &code)
{
    // Built on the first call and kept, so the returned pointers to literals stay valid. Qt counts
    // a null and an empty string as the same key, so the QString() entry serves both.
    static const QHash<QString, const char *> names{
        {QString(), "yellow"},       {QStringLiteral("1"), "red"},
        {QStringLiteral("2"), "light red"}, {QStringLiteral("3"), "orange"},
        {QStringLiteral("4"), "grey"},      {QStringLiteral("5"), "light blue"},
        {QStringLiteral("6"), "light green"}, {QStringLiteral("7"), "green"},
        {QStringLiteral("8"), "light magenta"}, {QStringLiteral("9"), "white"},
        {QStringLiteral("0"), "blue"}};
    // A colour added to the table but not here is captioned "?".
    return names.value(code, "?");
}

} // namespace

int main(int argc, char *argv[])
{
    // This comes before the argument count because QApplication takes Qt's own options, such as
    // -platform, out of argc and argv; only the rest must number two.
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: facesheet <art folder> <output.png>\n";
        return 2;
    }
    const QHash<QString, QString> descriptions = readDescriptions(QString::fromLocal8Bit(argv[1]));

    ContactSheet sheet(QStringLiteral("Mirthwick: composed faces (as shown in Picture1, x4)"));
    // Only the nose varies here, and only the colour in the next loop, so neighbouring faces
    // differ by one part.
    for (const FaceTables::PictureEntry &nose : FaceTables::noses()) {
        const Parts parts{QStringLiteral(":"), nose.key, QStringLiteral(")"), QString()};
        sheet.addPicture(compose(parts),
                         {answer(parts) + QStringLiteral("  nose ") + nose.key + QStringLiteral(" ")
                              + nose.picture,
                          descriptions.value(nose.picture)});
    }
    for (const FaceTables::ColorEntry &colour : FaceTables::colors()) {
        const Parts parts{QStringLiteral(":"), QStringLiteral("-"), QStringLiteral(")"), colour.key};
        sheet.addPicture(compose(parts),
                         {answer(parts) + QStringLiteral("  colour \"") + colour.key + QStringLiteral("\""),
                          QString::fromLatin1(colourName(colour.key))});
    }
    // Combinations picked by hand, shown in this order. The captions are read as Latin-1 below, so
    // keep them to plain ASCII.
    const std::pair<Parts, const char *> edges[] = {
        {{":", "$", ")", ""}, "mask over the dots: no dot shows, the white slits do"},
        {{"O", "o", "|", ""}, "red nose over the big eye's lower rim"},
        {{"{", "-", ")", ""}, "curl: only the part inside the head shows"},
        {{"|", "-", "(", ""}, "frown's own dots merge with the closed eyes into :"},
        {{":", "-", ")", "9"}, "white face: only the outline and marks show"},
        {{":", "-", "X", ""}, "mended: big cross, unlike the small x"},
        {{":", "-", "x", ""}, "small cross"},
        {{":", "-", "p", ""}, "mended: small tongue, unlike P"},
        {{":", "-", "P", ""}, "smile with the tongue on the right"},
        {{";", "-", "(", ""}, "wink beside the frown's own dots"},
        {{"{", "#", ")", ""}, "curl under the hat's brim"},
        {{"{", "!", ")", ""}, "curl under the foam"},
        {{"]", "-", ")", ""}, "hollow cups under long brows"},
        {{":", "o", "o", "1"}, "red nose and red lips on a red face"},
        {{":", "o", "*", ""}, "pursed lips under the red nose"},
        {{">", "O", "(", ""}, "chevrons and the frown's dots by the cheeks"},
        {{":", "-", "}", ""}, "beard along the chin"},
    };
    for (const auto &[parts, what] : edges)
        sheet.addPicture(compose(parts), {answer(parts), QString::fromLatin1(what)});

    const QString output = QString::fromLocal8Bit(argv[2]);
    // Rendering waits until every picture has been added. A failed write ends with 1, wrong usage
    // with 2.
    if (!sheet.render().save(output)) {
        err << "facesheet: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}
