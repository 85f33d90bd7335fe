// SPDX-License-Identifier: GPL-3.0-or-later
// blindtest: a blind test of the face pictures, as a newcomer meets them.
//   blindtest write --seed N OBSERVER_DIR KEY_DIR
//       writes into OBSERVER_DIR the faces that change one part of the starting face, composed
//       as the game shows them, under names shuffled by N, the starting face (start.png), the
//       descriptions without their characters (descriptions.txt) and an empty answer sheet
//       (answers.txt); the key goes to KEY_DIR/key.txt, which the observer must never see.
//   blindtest score KEY_DIR/key.txt ANSWERS
//       scores a filled-in answer sheet against the key: the matched count and every fit.
// Exit status: 0 written, or every picture matched with a fit of 4 or more; 1 a picture is not;
// 2 wrong use or an unreadable file.

#include "AnswerSheet.h"
#include "BlindRun.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

namespace {

QString readText(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

int usage(QTextStream &err)
{
    err << "usage: blindtest write --seed N OBSERVER_DIR KEY_DIR\n"
           "       blindtest score KEY_FILE ANSWERS_FILE\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // The faces are composed offscreen, at the size the game shows them on a screen of ratio 1.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);

    if (args.size() == 5 && args[0] == QLatin1String("write") && args[1] == QLatin1String("--seed")) {
        bool ok = false;
        const quint32 seed = args[2].toUInt(&ok);
        if (!ok)
            return usage(err);
        QString error;
        if (!BlindRun::write(seed, args[3], args[4], &error)) {
            err << "blindtest: " << error << '\n';
            return 2;
        }
        out << "observer's folder: " << args[3] << "\nkey: " << args[4] << "/key.txt\n";
        return 0;
    }
    if (args.size() == 3 && args[0] == QLatin1String("score")) {
        QString error;
        const QString keyText = readText(args[1], &error);
        const QString sheetText = error.isEmpty() ? readText(args[2], &error) : QString();
        const auto key = error.isEmpty() ? AnswerSheet::parseKey(keyText, &error) : std::nullopt;
        const auto answers =
            key ? AnswerSheet::parseAnswers(sheetText, &error) : std::nullopt;
        if (!answers) {
            err << "blindtest: " << error << '\n';
            return 2;
        }
        const AnswerSheet::Score score = AnswerSheet::score(*key, *answers);
        out << AnswerSheet::report(score);
        return AnswerSheet::passes(score) ? 0 : 1;
    }
    return usage(err);
}
