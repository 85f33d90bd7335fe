#pragma once

#include <QGroupBox>

// The game's group frame. For now a plain group box with the skinned frame's names.
class xpgroupbox : public QGroupBox
{
    Q_OBJECT
public:
    explicit xpgroupbox(QWidget *parent = nullptr);

    QString Caption() const { return title(); }
    void setCaption(const QString &caption) { setTitle(caption); }
};
