// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideTraps.h"

namespace GuideTraps {

namespace {

// One row of the table, kept as plain literals so that the whole table can be constexpr; traps()
// turns the rows into QStrings.
struct Words
{
    // Eyes, nose, mouth and colour code, in the order GuideTrap joins them: the row with ":", "-",
    // "p", "1" becomes the answer ":-p1".
    const char *real[4];
    // Same slots as above. In each row exactly one slot differs from the real answer, in the eyes,
    // the nose or the mouth but never in the colour: ":-p1" is paired with ":-|1", where only the
    // mouth changes. A new row should keep to this, since its text explains that one difference.
    const char *seenAs[4];
    // French, in UTF-8. The no-break spaces inside the quotation marks keep a quoted face on the
    // same line as its marks when the text is wrapped.
    const char *text;
};

// First what a part hides of another, then the faces that lie closest together once composed.
constexpr Words Traps[] = {
    {{"{", "#", "(", ""}, {":", "#", "(", ""},
     "Le bonnet # recouvre le haut de la tête et presque toute la mèche bouclée de { : avec la "
     "bouche triste (, qui dessine ses propres points, ce visage ressemble à «\u00a0:#(\u00a0»."},
    {{"]", "o", "(", ""}, {"[", "o", "(", ""},
     "La bouche triste ( pose ses propres points à la place des yeux : par-dessus, les petites "
     "coupes de ] se confondent avec les points de [. Regardez les sourcils : ceux de ] sont "
     "plus courts et plus hauts."},
    {{":", "-", "p", "1"}, {":", "-", "|", "1"},
     "Sur un visage rouge, la petite langue rouge de p se fond dans la couleur : on ne voit "
     "plus qu’un trait."},
    {{":", "-", "o", "1"}, {":", "-", "*", "1"},
     "Les lèvres rouges de o s’effacent elles aussi sur un visage rouge : il n’en reste que le "
     "contour noir, à peine plus grand que des lèvres pincées."},
    {{":", "o", ")", "1"}, {":", "-", ")", "1"},
     "Sur un visage rouge, le petit nez rouge o disparaît : cherchez son contour noir au milieu "
     "du visage."},
    {{":", "o", "X", "1"}, {":", "-", "X", "1"},
     "La grande croix X se croise juste sous le nez, et ses traits tombent sur le rond noir du "
     "nez rouge o. Sur un visage rouge, seuls ce rond et son petit reflet blanc le trahissent."},
    {{"8", "$", ")", ""}, {":", "$", ")", ""},
     "Le masque $ cache les yeux : ces deux visages sont identiques, et le premier caractère "
     "se devine. % et { sortent deux fois plus souvent que les autres yeux."},
    {{"|", "-", "(", ""}, {":", "-", "(", ""},
     "La bouche triste ( dessine aussi deux points pour les yeux : par-dessus, les yeux fermés "
     "| ressemblent à «\u00a0:\u00a0»."},
    {{"|", "-", ")", ""}, {":", "-", ")", ""},
     "Les yeux fermés | sont deux petits traits à plat, les yeux «\u00a0:\u00a0» deux points ronds : "
     "regardez s’ils sont plus larges que hauts."},
    {{";", "-", "(", ""}, {":", "-", "(", ""},
     "Avec la bouche triste (, le clin d’œil ; ne se reconnaît qu’au petit trait de l’un des "
     "yeux."},
    {{"'", "O", "X", ""}, {"(", "O", "X", ""},
     "Les bras de la grande croix X montent jusque sous les yeux : les traits penchés ' s’y "
     "accrochent comme les chevrons (, qui seuls pointent vers les côtés."},
    {{":", "o", "*", ""}, {":", "o", "/", ""},
     "Sous le nez rouge o, les petites bouches se ressemblent : * est un petit trait vertical, "
     "/ descend vers la droite et \\ monte."},
};

QString part(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Builds a fresh list on each call, in the table's order, so a caller may keep or change its copy
// without touching the table.
QVector<GuideTrap> traps()
{
    QVector<GuideTrap> list;
    for (const Words &words : Traps) {
        GuideTrap trap;
        // The bound is the length of all four arrays, in Words and in GuideTrap; another slot
        // would have to be added to each of them and here.
        for (int i = 0; i < 4; ++i) {
            trap.real[i] = part(words.real[i]);
            trap.seenAs[i] = part(words.seenAs[i]);
        }
        trap.text = QString::fromUtf8(words.text);
        list << trap;
    }
    return list;
}

} // namespace GuideTraps
