// SPDX-License-Identifier: GPL-3.0-or-later
// artsheet: renders every picture embedded in mirthwick_art into one PNG for review, captioned
// with the name, key and description of its source.
//   artsheet <art folder> <output.png>

#include "artparser.h"
#include "contactsheet.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QTextStream>

#include <algorithm>

namespace {

// Joins the pictures embedded under :/art with the .art sources in a given folder. The sources are
// indexed by the file name they compile to; the embedded files are then listed, sorted by source
// folder and name, and captioned from the matching source. An embedded picture without a source
// still appears, with a note, while a source without an embedded picture only causes a warning. An
// embedded picture that cannot be read ends the run before anything is saved.
struct SourceInfo
{
    QString folder;
    QString key;
    QString description;
};

QHash<QString, SourceInfo> readSources(const QString &artDir, QTextStream &err)
{
    QHash<QString, SourceInfo> sources;
    const QDir root(artDir);
    QDirIterator it(artDir, {"*.art"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ArtError error;
        const auto picture =
            ArtParser::parse(file.readAll().toStdString(), path.toStdString(), &error);
        // A faulty source is reported and skipped, so the sheet is still made. Its picture, if
        // embedded, is captioned as having no source.
        if (!picture) {
            err << QString::fromStdString(error.toString()) << '\n';
            continue;
        }
        // The folder is relative to the root: icons/a.art gives "icons", and a file directly in
        // the root gives ".".
        const QString folder = QFileInfo(root.relativeFilePath(path)).path();
        // Two sources that compile to the same file name share one entry, and the one read later
        // replaces the earlier.
        sources.insert(QString::fromStdString(picture->fileName()),
                       {folder, QString::fromStdString(picture->key),
                        QString::fromStdString(picture->description)});
    }
    return sources;
}

// Image2 before Image10: runs of digits compare by value.
bool naturalLess(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int endA = i;
            int endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            const qulonglong numberA = QStringView(a).mid(i, endA - i).toULongLong();
            const qulonglong numberB = QStringView(b).mid(j, endB - j).toULongLong();
            if (numberA != numberB)
                return numberA < numberB;
            // Equal values may differ in length, as 7 and 007 do, so each side skips its own run
            // of digits.
            i = endA;
            j = endB;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name is used up here, and the one with less left sorts first. Equal remainders give
    // false, as std::sort needs, so a7 and a007 rank as equal.
    return a.size() - i < b.size() - j;
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts and text drawing need the application object to exist first.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: artsheet <art folder> <output.png>\n";
        return 2;
    }
    const QHash<QString, SourceInfo> sources = readSources(args.at(1), err);

    QStringList files;
    QDirIterator it(":/art", QDir::Files);
    while (it.hasNext()) {
        const QString file = QFileInfo(it.next()).fileName();
        // Bare pixels are a second copy of a picture that is on the sheet in its own format.
        if (!file.endsWith(QLatin1String(".rgba")))
            files.append(file);
    }
    // Pictures of one folder together.
    std::sort(files.begin(), files.end(), [&](const QString &a, const QString &b) {
        // A picture without a source gets an empty folder from the default value, so such pictures
        // sort ahead of the rest.
        const QString folderA = sources.value(a).folder;
        const QString folderB = sources.value(b).folder;
        if (folderA != folderB)
            return folderA < folderB;
        return naturalLess(a, b);
    });

    ContactSheet sheet(QStringLiteral("Mirthwick pictures, %1 × (%2 embedded)")
                           .arg(ContactSheet::scale)
                           .arg(files.size()));
    for (const QString &file : files) {
        const QImage picture(":/art/" + file);
        // Stopping here means a saved sheet has each listed picture on it.
        if (picture.isNull()) {
            err << "artsheet: cannot read :/art/" << file << '\n';
            return 1;
        }
        QStringList caption{file};
        if (sources.contains(file)) {
            // value() returns a temporary, which the const reference keeps alive to the end of
            // this block.
            const SourceInfo &info = sources.value(file);
            // The key joins the file name on the first caption line, and the description follows
            // as its own paragraph.
            if (!info.key.isEmpty())
                caption.first() += QStringLiteral(" key \"%1\"").arg(info.key);
            caption.append(info.description);
        } else {
            caption.append(QStringLiteral("(no source found)"));
        }
        sheet.addPicture(picture, caption);
    }
    for (auto source = sources.cbegin(); source != sources.cend(); ++source) {
        // This key() is the hash key, the compiled file name, and not the picture's key field. The
        // warning leaves the exit code at 0.
        if (!files.contains(source.key()))
            err << "artsheet: " << source.key()
                << " has a source but is not embedded (re-run cmake)\n";
    }

    if (!sheet.render().save(args.at(2), "PNG")) {
        err << "artsheet: cannot write " << args.at(2) << '\n';
        return 1;
    }
    return 0;
}
