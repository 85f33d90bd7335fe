#pragma once

#include <QPushButton>

// The game's push button. For now a plain button with the skinned button's names; the skin
// replaces its looks later without changing what its hosts see.
class xpcmdbutton : public QPushButton
{
    Q_OBJECT
public:
    explicit xpcmdbutton(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

signals:
    void Click();
};
