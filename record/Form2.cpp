// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form2.h"

#include "AccessibleRole.h"
#include "MessageBox.h"
#include "SettingsStore.h"
#include "StoredRecord.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

// Small, but still easy to read.
constexpr int SmallestPixelSize = 8;

} // namespace

Form2::Form2(SettingsStore &store, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(applicationTitle());
    setFixedSize(Twips::toPixels(4590), Twips::toPixels(525));

    // Reaches past the right edge by design; a longer sentence is cut off there, and neither the
    // label nor the window grows with it.
    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(Twips::rect(120, 120, 4575, 255));
    // The values come from a file anyone can edit.
    m_label1->setTextFormat(Qt::PlainText);
    m_label1->setWordWrap(false);

    // A screen reader meets a dialog named by its caption and described by its sentence.
    AccessibleRole::set(this, QAccessible::Dialog);
    setAccessibleName(windowTitle());

    // No owner to centre on: the screen stands in for it, as it does for the main window.
    WindowPlacement::centreOnScreen(this);

    Form_Load(store);
}

QString Form2::sentence(const QString &score, const QString &time)
{
    return QStringLiteral("Votre meilleur score est de ") + score
        + QStringLiteral(" smileys trouvés en ") + time + QStringLiteral(" secondes");
}

void Form2::Form_Load(SettingsStore &store)
{
    m_storedTime = store.read(StoredRecord::application(), StoredRecord::section(),
                              StoredRecord::timeKey());
    m_storedScore = store.read(StoredRecord::application(), StoredRecord::section(),
                               StoredRecord::scoreKey());
    m_label1->setText(sentence(m_storedScore, m_storedTime));
    setAccessibleDescription(m_label1->text());
    fitSentence();
}

// The toolkit's default font is wider than the one the window was laid out for, and the end of
// the sentence, the time, would fall past the window's edge. So the font is made smaller until the
// sentence fits the part of the label on view; a text longer still, which only an edited store
// holds, is cut off at the edge.
void Form2::fitSentence()
{
    const int onView = width() - m_label1->x();
    QFont font = m_label1->font();
    int pixels = QFontInfo(font).pixelSize();
    while (pixels > SmallestPixelSize
           && QFontMetrics(font).horizontalAdvance(m_label1->text()) > onView)
        font.setPixelSize(--pixels);
    m_label1->setFont(font);
}
