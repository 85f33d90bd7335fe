// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceTables.h"

namespace FaceTables {

const QVector<PictureEntry> &eyes()
{
    static const QVector<PictureEntry> table{
        {QStringLiteral(":"), QStringLiteral("Image1")},
        {QStringLiteral(";"), QStringLiteral("Image2")},
        {QStringLiteral("'"), QStringLiteral("Image3")},
        {QStringLiteral("8"), QStringLiteral("Image4")},
        {QStringLiteral("<"), QStringLiteral("Image5")},
        {QStringLiteral(">"), QStringLiteral("Image6")},
        {QStringLiteral("|"), QStringLiteral("Image7")},
        {QStringLiteral("B"), QStringLiteral("Image8")},
        {QStringLiteral("["), QStringLiteral("Image9")},
        {QStringLiteral("%"), QStringLiteral("Image10")},
        {QStringLiteral("]"), QStringLiteral("Image11")},
        {QStringLiteral("{"), QStringLiteral("Image12")},
        {QStringLiteral("}"), QStringLiteral("Image13")},
        {QStringLiteral("O"), QStringLiteral("Image14")},
        {QStringLiteral("("), QStringLiteral("Image15")},
    };
    return table;
}

// Every nose is a whole head. The draw never yields ">", "<" or "&"; their heads are kept all the
// same, as the face has always had them.
const QVector<PictureEntry> &noses()
{
    static const QVector<PictureEntry> table{
        {QStringLiteral("-"), QStringLiteral("Image56")},
        {QStringLiteral("o"), QStringLiteral("Image29")},
        {QStringLiteral("O"), QStringLiteral("Image28")},
        {QStringLiteral("="), QStringLiteral("Image27")},
        {QStringLiteral("$"), QStringLiteral("Image26")},
        {QStringLiteral(">"), QStringLiteral("Image25")},
        {QStringLiteral("<"), QStringLiteral("Image24")},
        {QStringLiteral("#"), QStringLiteral("Image23")},
        {QStringLiteral("*"), QStringLiteral("Image22")},
        {QStringLiteral("!"), QStringLiteral("Image21")},
        {QStringLiteral("&"), QStringLiteral("Image20")},
    };
    return table;
}

// The mouth draw yields "X" and "p" as well as "x" and "P"; the last two entries give them
// pictures of their own, or the face would keep the previous mouth while the answer asks for
// the new one.
const QVector<PictureEntry> &mouths()
{
    static const QVector<PictureEntry> table{
        {QStringLiteral(")"), QStringLiteral("Image44")},
        {QStringLiteral("("), QStringLiteral("Image43")},
        {QStringLiteral("D"), QStringLiteral("Image42")},
        {QStringLiteral("|"), QStringLiteral("Image41")},
        {QStringLiteral("o"), QStringLiteral("Image40")},
        {QStringLiteral("O"), QStringLiteral("Image39")},
        {QStringLiteral("x"), QStringLiteral("Image38")},
        {QStringLiteral("P"), QStringLiteral("Image37")},
        {QStringLiteral("/"), QStringLiteral("Image36")},
        {QStringLiteral("\\"), QStringLiteral("Image35")},
        {QStringLiteral("*"), QStringLiteral("Image34")},
        {QStringLiteral("{"), QStringLiteral("Image33")},
        {QStringLiteral("}"), QStringLiteral("Image32")},
        {QStringLiteral("#"), QStringLiteral("Image31")},
        {QStringLiteral("["), QStringLiteral("Image30")},
        {QStringLiteral("$"), QStringLiteral("Image77")},
        {QStringLiteral("X"), QStringLiteral("Image78")},
        {QStringLiteral("p"), QStringLiteral("Image79")},
    };
    return table;
}

// 0x00BBGGRR. The empty code has an entry of its own, so a face loses its digit's colour again.
const QVector<ColorEntry> &colors()
{
    static const QVector<ColorEntry> table{
        {QString(), 0x0000FFFF},
        {QStringLiteral("1"), 0x000000FF},
        {QStringLiteral("2"), 0x008080FF},
        {QStringLiteral("3"), 0x000080FF},
        {QStringLiteral("4"), 0x00808080},
        {QStringLiteral("5"), 0x00FF8080},
        {QStringLiteral("6"), 0x0080FF80},
        {QStringLiteral("7"), 0x0000FF00},
        {QStringLiteral("8"), 0x00FF80FF},
        {QStringLiteral("9"), 0x00FFFFFF},
        {QStringLiteral("0"), 0x00FF0000},
    };
    return table;
}

std::optional<QString> find(const QVector<PictureEntry> &table, const QString &key)
{
    for (const PictureEntry &entry : table)
        if (entry.key == key)
            return entry.picture;
    return std::nullopt;
}

std::optional<OLE_COLOR> find(const QVector<ColorEntry> &table, const QString &key)
{
    for (const ColorEntry &entry : table)
        if (entry.key == key)
            return entry.color;
    return std::nullopt;
}

QStringList pictureNames()
{
    QStringList names;
    for (const auto *table : {&eyes(), &noses(), &mouths()})
        for (const PictureEntry &entry : *table)
            if (!names.contains(entry.picture))
                names << entry.picture;
    return names;
}

} // namespace FaceTables
