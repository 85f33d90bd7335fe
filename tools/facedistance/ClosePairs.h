// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FaceDistance.h"

#include <QHash>
#include <QString>
#include <QVector>

// The close pairs of faces gathered by what tells their answers apart (which parts, which
// values) and the exemptions: the pairs whose pictures are meant to look alike, the eyes under
// the "$" mask and the closed eyes "|" that merge with the frown's own dots into ":".
class ClosePairs
{
public:
    struct Group
    {
        QString differs;   // eyes ";" / ":", or the exemption
        QString where;     // what the closest pairs of the group share
        QString example;   // one closest pair, as answers
        QString reason;    // why a pair between the two limits cannot be wider, if written
        bool exempt = false;
        int closest = 0;
        int failing = 0;  // pairs under the failure limit
        int belowAim = 0; // pairs under the aim
    };

    // `pairs` are the close pairs of `distance`; a pair fails under `failBelow` pixels and falls
    // short under `aimBelow`. `reasons` explain groups by their `differs` text.
    ClosePairs(const FaceDistance &distance, const QVector<FaceDistance::Pair> &pairs, int failBelow,
               int aimBelow, const QHash<QString, QString> &reasons = {});

    // Why the two answers may look alike, or an empty text.
    static QString exemption(const FaceAnswer &a, const FaceAnswer &b);

    // Closest first.
    const QVector<Group> &groups() const { return m_groups; }
    // Pairs under the failure limit that no exemption covers.
    int failures() const;
    // Groups between the two limits without a written reason.
    int unexplained() const;
    QString table() const;

private:
    QString differs(const FaceAnswer &a, const FaceAnswer &b) const;
    QString where(const QVector<FaceDistance::Pair> &pairs, const FaceAnswer &first,
                  const FaceAnswer &second) const;

    const FaceDistance &m_distance;
    int m_failBelow;
    int m_aimBelow;
    QVector<Group> m_groups;
    QStringList m_values[FaceAnswer::Parts];
};
