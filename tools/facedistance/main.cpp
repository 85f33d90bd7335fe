// SPDX-License-Identifier: GPL-3.0-or-later
// facedistance: composes the face of every answer the draws can yield, through the face picture
// itself, and prints the pairs of different answers whose faces are closest, by what differs.
//   facedistance [--check]
// With --check it fails when a pair that no exemption covers differs in fewer than six pixels, or
// when a group under eight has no written reason.

#include "ClosePairs.h"
#include "FaceDistance.h"
#include "FacePalette.h"

#include <QApplication>
#include <QTextStream>

namespace {

constexpr int FailBelow = 6;
constexpr int AimBelow = 8;
// Pairs this close are gathered and shown, so the table shows what comes next after the aim.
constexpr int ShowBelow = 10;

// Why the faces of these answers cannot lie further apart, group by group.
QHash<QString, QString> reasons()
{
    return {
        {QStringLiteral("nose \"-\" / \"o\""),
         QStringLiteral("the big cross \"X\" crosses in the middle, under the red nose, and "
                        "its strokes fall on the nose's black ring; on a red face only the ring "
                        "and the white fleck tell the nose apart, on a white face only the ring "
                        "and the red. A cross out of the middle would lose its tips to the chin.")},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool check = app.arguments().contains(QStringLiteral("--check"));
    QTextStream out(stdout);

    const FaceDistance distance(FaceDistance::drawableAnswers(), FacePalette::standard());
    const ClosePairs close(distance, distance.pairsCloserThan(ShowBelow), FailBelow, AimBelow,
                           reasons());
    out << distance.answers().size() << " answers, every pair compared\n" << close.table();
    out.flush();
    return check && (close.failures() > 0 || close.unexplained() > 0) ? 1 : 0;
}
