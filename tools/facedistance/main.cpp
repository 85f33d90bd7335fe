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
    const QString frownDots =
        QStringLiteral("the frown brings two dots of its own, on the very place of the \":\" "
                       "eyes, and they cover whatever eyes mark lies there; each mark keeps its "
                       "shape outside them, clear of the head's outline");
    const QString frownDotsAndNose =
        frownDots + QStringLiteral(", and the red nose covers the inner end of the wink's "
                                   "dash, which lies level with the dots");
    const QString smallMarks =
        QStringLiteral("the small cross and the short upright stroke share the rows under the "
                       "nose, and the red nose's ring covers the stroke's top; a taller cross "
                       "would be no smaller than the big cross \"X\" or reach the chin, a "
                       "longer stroke would read as a crack");
    const QString redLips =
        QStringLiteral("on a red face the red lips vanish and only their dark parting shows, a "
                       "short line across the middle of the tiny upright stroke; lips wider "
                       "than that would no longer be small");
    return {
        {QStringLiteral("nose \"-\" / \"o\""),
         QStringLiteral("the big cross \"X\" crosses in the middle, under the red nose, and "
                        "its strokes fall on the nose's black ring; on a red face only the ring "
                        "and the white fleck tell the nose apart, on a white face only the ring "
                        "and the red. A cross out of the middle would lose its tips to the chin.")},
        // Marks drawn to read at a glance on the plain face, which these parts partly cover.
        {QStringLiteral("eyes \":\" / \";\""), frownDotsAndNose},
        {QStringLiteral("eyes \";\" / \"|\""), frownDotsAndNose},
        {QStringLiteral("mouth \"x\" / \"*\""), smallMarks},
        {QStringLiteral("eyes under the mask, mouth \"x\" / \"*\""), smallMarks},
        {QStringLiteral("mouth \"o\" / \"*\""), redLips},
        {QStringLiteral("eyes under the mask, mouth \"o\" / \"*\""), redLips},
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
