// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideEntries.h"

#include "Module1.h"

namespace GuideEntries {

namespace {

// Builds the guide's lists from the game's own draw cases, so a value is listed because a draw
// writes it, not because it has words here. entries() takes a part's distinct values from
// drawnValues(), looks each up in that part's table of French words and sets it in an otherwise
// unset GuideFaces::Parts. The tables only supply descriptions: their order has no effect on the
// list, and a value they lack is still listed, with an empty description.
struct Description
{
    const char *key;
    const char *text;
};

// The words stay close to what the pictures were drawn after.
constexpr Description EyesWords[] = {
    {":", "deux points ronds"},
    {";", "un clin d’œil : un point d’un côté, un trait épais de l’autre"},
    {"{", "deux points et une mèche bouclée au sommet de la tête"},
    {"'", "deux petits traits bien séparés, penchés l’un vers l’autre par le haut"},
    {"8", "des lunettes de soleil noires"},
    {"<", "deux barres courtes dont les bouts extérieurs tombent"},
    {">", "deux chevrons ouverts qui pointent l’un vers l’autre"},
    {"|", "deux traits fins et bien à plat : les yeux fermés"},
    {"B", "deux grands yeux ronds et blancs, cerclés de noir"},
    {"[", "deux points sous de courts sourcils plats"},
    {"%", "un point sous un sourcil, et un bandeau noir sur l’autre œil"},
    {"]", "deux petites coupes en U sous de courts sourcils"},
    {"}", "deux points serrés entre deux traits courbes, comme entre parenthèses"},
    {"O", "un seul grand œil rond au milieu, blanc, avec sa pupille"},
    {"(", "deux chevrons qui pointent vers l’extérieur"},
};

// A mark means nothing without its part: "O" is a head with magenta cheeks here, a single eye in
// the table above and an open mouth in the one below. Hence a table for each part.
constexpr Description NoseWords[] = {
    {"-", "une tête ronde toute simple"},
    {"o", "une tête ronde avec un petit nez rouge au milieu"},
    {"O", "une tête ronde aux joues magenta"},
    {"=", "une tête carrée comme un bocal, au col étroit bordé de rouge"},
    {"$", "un masque noir à oreilles pointues et fentes blanches, qui cache les yeux"},
    {"*", "une tête ronde entourée de pétales rouges, comme une fleur"},
    {"#", "un bonnet rouge à pompon blanc et une barbe blanche, cernés de gris"},
    {"!", "une chope de bière, la mousse en haut et l’anse à droite"},
};

// The key written "\\" is a single backslash once compiled, as long as the other keys here.
constexpr Description MouthWords[] = {
    {")", "un sourire"},
    {"(", "une bouche triste, qui porte aussi deux points pour les yeux"},
    {"D", "une grande bouche ouverte qui rit, blanche à l’intérieur"},
    {"|", "un trait droit et horizontal"},
    {"o", "de petites lèvres rouges entrouvertes"},
    {"O", "une bouche ronde grande ouverte, blanche à l’intérieur"},
    {"x", "une toute petite croix"},
    {"X", "une grande croix"},
    {"p", "une bouche droite d’où pend une petite langue rouge"},
    {"/", "un long trait qui descend de gauche à droite"},
    {"\\", "un long trait qui monte de gauche à droite"},
    {"*", "un court trait vertical : les lèvres pincées"},
};

// Codes are matched as text, not by position: "4" would still find "gris" if its row moved.
constexpr Description ColorWords[] = {
    {"0", "bleu"},       {"1", "rouge"},       {"2", "rouge clair"},    {"3", "orange"},
    {"4", "gris"},       {"5", "bleu clair"},  {"6", "vert clair"},     {"7", "vert"},
    {"8", "magenta clair"}, {"9", "blanc"},    {"", "jaune"},
};

// N is deduced from the array, so a row can be added without a count to keep in step. The match is
// exact and minds case, which keeps "x" and "X" apart.
template<std::size_t N>
QString describe(const Description (&words)[N], const QString &key)
{
    for (const Description &word : words)
        if (QString::fromUtf8(word.key) == key)
            return QString::fromUtf8(word.text);
    return QString();
}

// Chooses the table by part. With no default case, a compiler that checks switches over enums can
// point out a part added without its table.
QString describe(Part part, const QString &key)
{
    switch (part) {
    case Part::Eyes: return describe(EyesWords, key);
    case Part::Nose: return describe(NoseWords, key);
    case Part::Mouth: return describe(MouthWords, key);
    case Part::Color: return describe(ColorWords, key);
    }
    return QString();
}

// Every text the part's draw can write, each once, in the order of its cases.
QStringList drawnValues(Part part)
{
    // These starting values give an empty list for a part that no case handles: with zero cases
    // the loop never calls the null pointer.
    QString (*caseText)(int) = nullptr;
    int cases = 0;
    switch (part) {
    case Part::Eyes: caseText = Module1::eyesCase; cases = Module1::EyesCases; break;
    case Part::Nose: caseText = Module1::noseCase; cases = Module1::NoseCases; break;
    case Part::Mouth: caseText = Module1::mouthCase; cases = Module1::MouthCases; break;
    case Part::Color: caseText = Module1::colorCodeCase; cases = Module1::ColorCodeCases; break;
    }
    QStringList values;
    // Cases are numbered from 1 up to and including `cases`. Several may write the same text, and
    // the first one sets its place: ":", ";", ":" would give ":", ";". A new text is asked for
    // twice, so a case has to answer the same each time.
    for (int k = 1; k <= cases; ++k)
        if (!values.contains(caseText(k)))
            values << caseText(k);
    return values;
}

} // namespace

// These words also open the accessible names that entries() builds, so changing one changes what
// screen readers say.
QString partName(Part part)
{
    switch (part) {
    case Part::Eyes: return QStringLiteral("yeux");
    case Part::Nose: return QStringLiteral("nez");
    case Part::Mouth: return QStringLiteral("bouche");
    case Part::Color: return QStringLiteral("couleur");
    }
    return QString();
}

// Makes a new list at each call. The entries carry the parts of a face, not its picture, so
// listing them draws nothing.
QVector<GuideEntry> entries(Part part)
{
    QVector<GuideEntry> list;
    for (const QString &value : drawnValues(part)) {
        GuideEntry entry;
        entry.character = value.isEmpty() ? QStringLiteral("rien") : value;
        // Looked up by the drawn value, not by entry.character: "rien" is only a label and no
        // table has it as a key.
        entry.description = describe(part, value);
        // The starting face with this one part changed. The yellow face's code is no digit at
        // all: the colour the face starts with.
        switch (part) {
        // The other parts stay null, which GuideFaces::face() reads as the starting face's own.
        // Eyes "8" thus put sunglasses on the starting head, mouth and colour.
        case Part::Eyes: entry.face.eyes = value; break;
        case Part::Nose: entry.face.nose = value; break;
        case Part::Mouth: entry.face.mouth = value; break;
        case Part::Color:
            if (!value.isEmpty())
                entry.face.colorCode = value;
            break;
        }
        // For the colour "4" this reads "couleur 4 gris". It uses the label, so a missing digit is
        // read out as "rien" and not as a silent gap.
        entry.accessibleName = partName(part) + QLatin1Char(' ') + entry.character
            + QLatin1Char(' ') + entry.description;
        list << entry;
    }
    return list;
}

} // namespace GuideEntries
