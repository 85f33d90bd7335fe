// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextField.h"

#include <QObject>

// The smiley in play: four drawn parts and the answer text built from them. Each part lives in a
// text field of its own; a change of a part first lets the face picture follow (the *Changed
// signals) and then recomposes Answer, so Answer always matches the parts once an assignment has
// returned.
class Smiley : public QObject
{
    Q_OBJECT
public:
    explicit Smiley(QObject *parent = nullptr);

    QString Eyes() const { return Text2.text(); }
    QString Nose() const { return Text3.text(); }
    QString Mouth() const { return Text4.text(); }
    QString ColorCode() const { return Text5.text(); }
    QString Answer() const { return Text6.text(); }

    void setEyes(const QString &eyes) { Text2.setText(eyes); }
    void setNose(const QString &nose) { Text3.setText(nose); }
    void setMouth(const QString &mouth) { Text4.setText(mouth); }
    void setColorCode(const QString &code) { Text5.setText(code); }

    TextField Text2{QStringLiteral("Text2")};
    TextField Text3{QStringLiteral("Text3")};
    TextField Text4{QStringLiteral("Text4")};
    TextField Text5{QStringLiteral("Text5")};
    TextField Text6{QStringLiteral("Text6")};

signals:
    void EyesChanged();
    void NoseChanged();
    void MouthChanged();
    void ColorCodeChanged();

private:
    void recompose();
};
