// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideCell.h"

#include "AccessibleRole.h"
#include "GuideText.h"
#include "PixelPicture.h"


#include <QEvent>

#include <algorithm>

namespace {

constexpr int Gap = 6;
// A face and its characters, and the next face, stand this far apart.
constexpr int FaceGap = 14;

} // namespace

GuideCell::GuideCell(const QVector<Face> &faces, const QString &words, int scale, Words place,
                     const QFont &characterFont, QWidget *parent)
    : QWidget(parent), m_words(new GuideText(words, this)), m_place(place)
{
    const int characterWidth = QFontMetrics(characterFont).horizontalAdvance(QLatin1Char('M')) + 8;
    for (const Face &face : faces) {
        auto *picture = new PixelPicture(face.picture, scale, this);
        AccessibleRole::set(picture, QAccessible::Graphic);
        picture->setAccessibleName(face.accessibleName);
        m_pictures << picture;

        auto *characters = new GuideText(face.characters, this);
        // A colour's "rien" is a word, not a character to type.
        if (face.characters.size() <= 4 && face.characters != QLatin1String("rien"))
            characters->setFont(characterFont);
        characters->setMinimumWidth(characterWidth);
        m_characters << characters;
    }
    // About three words a line, or fewer where there are fewer.
    m_preferredWordsWidth = std::min(m_words->fontMetrics().averageCharWidth() * 26,
                                     m_words->fontMetrics().horizontalAdvance(words) + 2);

    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int GuideCell::preferredWidth() const
{
    int faces = 0;
    for (int i = 0; i < m_pictures.size(); ++i)
        faces += (i ? FaceGap : 0) + m_pictures[i]->width() + Gap
            + m_characters[i]->sizeHint().expandedTo(m_characters[i]->minimumSize()).width();
    if (m_place == Words::Below)
        return std::max(faces, m_preferredWordsWidth);
    return faces + Gap + m_preferredWordsWidth;
}

int GuideCell::arrange(int width, bool apply) const
{
    // The faces, left to right, onto a new line where the width ends.
    int x = 0;
    int y = 0;
    int line = 0;
    int facesRight = 0;
    for (int i = 0; i < m_pictures.size(); ++i) {
        PixelPicture *picture = m_pictures[i];
        GuideText *characters = m_characters[i];
        const QSize text = characters->sizeHint().expandedTo(characters->minimumSize());
        const int itemWidth = picture->width() + Gap + text.width();
        if (x > 0 && x + FaceGap + itemWidth > width) {
            y += line + Gap;
            x = 0;
            line = 0;
        } else if (x > 0) {
            x += FaceGap;
        }
        const int height = std::max(picture->height(), text.height());
        if (apply) {
            picture->move(x, y + (height - picture->height()) / 2);
            characters->setGeometry(x + picture->width() + Gap, y + (height - text.height()) / 2,
                                    std::min(text.width(), std::max(0, width - x - picture->width() - Gap)),
                                    text.height());
        }
        x += itemWidth;
        facesRight = std::max(facesRight, x);
        line = std::max(line, height);
    }
    const int facesHeight = y + line;

    // Beside a single face where at least a few words fit on a line, else under the faces.
    const int besideWidth = width - facesRight - Gap;
    const int fewWords = m_words->fontMetrics().averageCharWidth() * 14;
    if (m_place == Words::BesideOrBelow && m_pictures.size() == 1 && besideWidth >= fewWords) {
        const int wordsHeight = m_words->heightForWidth(besideWidth);
        const int height = std::max(facesHeight, wordsHeight);
        if (apply)
            m_words->setGeometry(facesRight + Gap, (height - wordsHeight) / 2, besideWidth,
                                 wordsHeight);
        if (apply && wordsHeight > facesHeight)
            for (int i = 0; i < m_pictures.size(); ++i) {
                m_pictures[i]->move(m_pictures[i]->x(), m_pictures[i]->y() + (height - facesHeight) / 2);
                m_characters[i]->move(m_characters[i]->x(),
                                      m_characters[i]->y() + (height - facesHeight) / 2);
            }
        return height;
    }
    const int wordsHeight = m_words->text().isEmpty() ? 0 : m_words->heightForWidth(width);
    if (apply)
        m_words->setGeometry(0, facesHeight + Gap, width, wordsHeight);
    return facesHeight + (wordsHeight ? Gap + wordsHeight : 0);
}

int GuideCell::heightForWidth(int width) const
{
    auto found = m_heights.constFind(width);
    if (found == m_heights.constEnd())
        found = m_heights.insert(width, arrange(width, false));
    return *found;
}

QSize GuideCell::sizeHint() const
{
    const int width = preferredWidth();
    return QSize(width, heightForWidth(width));
}

QSize GuideCell::minimumSizeHint() const
{
    int widest = 0;
    for (int i = 0; i < m_pictures.size(); ++i)
        widest = std::max(widest, m_pictures[i]->width() + Gap
                                      + m_characters[i]->minimumWidth());
    return QSize(widest, heightForWidth(widest));
}

// Another font lays every text out anew.
void GuideCell::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_heights.clear();
    QWidget::changeEvent(event);
}

void GuideCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}
