// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideCell.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Lays out and paints one item of the guide: pictures with their characters to the right, and a
// text beside or under them. The constructor takes the measures that depend on the fonts, and
// arrange() turns a width into rectangles relative to the cell's corner. heightForWidth() keeps
// only the height of such a layout, while paint() is handed a whole arrangement, so measuring and
// drawing agree as long as both use the same width.
constexpr int Gap = 6;
// A face and its characters, and the next face, stand this far apart.
constexpr int FaceGap = 14;

} // namespace

GuideCell::GuideCell(const QVector<Face> &faces, const QString &words, int scale, Words place,
                     const QFont &wordsFont, const QFont &characterFont)
    : m_faces(faces), m_words(words, wordsFont), m_place(place)
{
    const QFontMetrics characterMetrics(characterFont);
    m_characterWidth = characterMetrics.horizontalAdvance(QLatin1Char('M')) + 8;
    m_pictures.reserve(faces.size());
    m_characters.reserve(size_t(faces.size()));
    for (const Face &face : faces) {
        // The parts are captured by value because the picture is composed later, when `faces` may
        // be gone. The GuideFaces that composes it is a temporary, and its palette goes with it.
        m_pictures << PixelPicture([parts = face.parts] { return GuideFaces().face(parts); },
                                   GuideFaces::Size, scale);
        // A colour's "rien" is a word, not a character to type.
        const bool typed = face.characters.size() <= 4 && face.characters != QLatin1String("rien");
        // So "<" is set in the character font, while "rien" or a text of five characters or more
        // takes the font of the words.
        m_characters.push_back(
            std::make_unique<GuideText>(face.characters, typed ? characterFont : wordsFont));
    }
    // About three words a line, or fewer where there are fewer.
    const QFontMetrics metrics(wordsFont);
    // With an average character of 7 pixels the limit is 182: a text 100 pixels long asks for 102,
    // one of 400 asks for 182 and wraps.
    m_preferredWordsWidth = std::min(metrics.averageCharWidth() * 26,
                                     metrics.horizontalAdvance(words) + 2);
    m_fewWordsWidth = metrics.averageCharWidth() * 14;
}

// Widens a narrow mark such as "|" to the room of an "M" and a margin, so that words beside faces
// of one scale start at the same x.
QSize GuideCell::charactersSize(int face) const
{
    const QSize hint = m_characters[face]->sizeHint();
    return QSize(std::max(hint.width(), m_characterWidth), hint.height());
}

int GuideCell::preferredWidth() const
{
    int faces = 0;
    for (int i = 0; i < m_pictures.size(); ++i)
        faces += (i ? FaceGap : 0) + m_pictures[i].size().width() + Gap + charactersSize(i).width();
    // Words under the faces share their width, so the wider of the two decides; beside them the
    // widths add up. A face item of 90 and words of 182 give 182 or 278.
    if (m_place == Words::Below)
        return std::max(faces, m_preferredWordsWidth);
    return faces + Gap + m_preferredWordsWidth;
}

// Counts the room of one wide character, not the real text: at this width arrange() may cut a
// longer text's rectangle short.
int GuideCell::minimumWidth() const
{
    int widest = 0;
    for (const PixelPicture &picture : m_pictures)
        widest = std::max(widest, picture.size().width() + Gap + m_characterWidth);
    return widest;
}

GuideCell::Arrangement GuideCell::arrange(int width) const
{
    Arrangement arrangement;
    // The faces, left to right, onto a new line where the width ends.
    int x = 0;
    int y = 0;
    int line = 0;
    int facesRight = 0;
    for (int i = 0; i < m_pictures.size(); ++i) {
        const QSize picture = m_pictures[i].size();
        const QSize text = charactersSize(i);
        const int itemWidth = picture.width() + Gap + text.width();
        // The first face of a line is placed even if it is too wide, so no line stays empty. Two
        // items of 90 need 90 + 14 + 90 = 194; at 193 the second goes onto a new line.
        if (x > 0 && x + FaceGap + itemWidth > width) {
            y += line + Gap;
            x = 0;
            line = 0;
        } else if (x > 0) {
            x += FaceGap;
        }
        const int height = std::max(picture.height(), text.height());
        arrangement.pictures << QRect(QPoint(x, y + (height - picture.height()) / 2), picture);
        arrangement.characters << QRect(x + picture.width() + Gap, y + (height - text.height()) / 2,
                                        std::min(text.width(), std::max(0, width - x - picture.width() - Gap)),
                                        text.height());
        x += itemWidth;
        facesRight = std::max(facesRight, x);
        line = std::max(line, height);
    }
    const int facesHeight = y + line;

    // Beside a single face where at least a few words fit on a line, else under the faces.
    const int besideWidth = width - facesRight - Gap;
    if (m_place == Words::BesideOrBelow && m_pictures.size() == 1 && besideWidth >= m_fewWordsWidth) {
        const int wordsHeight = m_words.heightForWidth(besideWidth);
        const int height = std::max(facesHeight, wordsHeight);
        arrangement.words = QRect(facesRight + Gap, (height - wordsHeight) / 2, besideWidth,
                                  wordsHeight);
        // The words are already centred in the taller of the two heights. Faces 64 high beside
        // words 80 high move down 8; beside words 40 high they stay, and the words start at 12.
        if (wordsHeight > facesHeight) {
            for (QRect &rect : arrangement.pictures)
                rect.translate(0, (height - facesHeight) / 2);
            for (QRect &rect : arrangement.characters)
                rect.translate(0, (height - facesHeight) / 2);
        }
        arrangement.height = height;
        return arrangement;
    }
    // Empty words add neither height nor gap here, and their empty rectangle makes paint() skip
    // them.
    const int wordsHeight = m_words.text().isEmpty() ? 0 : m_words.heightForWidth(width);
    arrangement.words = QRect(0, facesHeight + Gap, width, wordsHeight);
    arrangement.height = facesHeight + (wordsHeight ? Gap + wordsHeight : 0);
    return arrangement;
}

int GuideCell::heightForWidth(int width) const
{
    for (const Height &known : m_heights)
        if (known.width == width)
            return known.height;
    const int height = arrange(width).height;
    // The slots are filled in turn, so a fifth width replaces the first one measured.
    m_heights[m_nextHeight] = {width, height};
    m_nextHeight = (m_nextHeight + 1) % m_heights.size();
    return height;
}

// `arrangement` has to come from this cell's arrange(), since its rectangles are matched to the
// faces by index.
void GuideCell::paint(QPainter *painter, const QPoint &topLeft, const Arrangement &arrangement,
                      qreal devicePixelRatio) const
{
    for (int i = 0; i < m_pictures.size(); ++i) {
        m_pictures[i].draw(painter, topLeft + arrangement.pictures[i].topLeft(), devicePixelRatio);
        m_characters[i]->draw(painter, arrangement.characters[i].translated(topLeft));
    }
    if (!arrangement.words.isEmpty())
        m_words.draw(painter, arrangement.words.translated(topLeft));
}
