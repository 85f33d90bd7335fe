// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QVector>
#include <QWidget>

class GuideText;
class PixelPicture;

// One item of the guide: a face, or a few faces side by side, each with what to type beside it,
// and a few words on them. The words stand beside a single face where the width leaves them room
// enough, under the faces otherwise; they wrap, and the cell is as tall as they need.
class GuideCell : public QWidget
{
    Q_OBJECT
public:
    struct Face
    {
        QImage picture;
        QString characters;
        // For screen readers, the picture's own name.
        QString accessibleName;
    };
    enum class Words { BesideOrBelow, Below };

    // `scale`: logical pixels per picture pixel. `characterFont` is the font of what to type.
    GuideCell(const QVector<Face> &faces, const QString &words, int scale, Words place,
              const QFont &characterFont, QWidget *parent = nullptr);

    // The width at which the words need no more than two or three lines.
    int preferredWidth() const;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    GuideText *words() const { return m_words; }
    QVector<PixelPicture *> pictures() const { return m_pictures; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Lays the children out for `width` (moving them only when `apply`); returns the height.
    int arrange(int width, bool apply) const;

    QVector<PixelPicture *> m_pictures;
    QVector<GuideText *> m_characters;
    GuideText *m_words;
    Words m_place;
    int m_preferredWordsWidth;
    // Laying text out is what the guide spends its time on; the texts never change, so each
    // width is measured once.
    mutable QHash<int, int> m_heights;
};
