// SPDX-License-Identifier: MIT
#include "toolkit/fonts.h"

namespace lumikado::toolkit {

const QStringList &gothicFaces()
{
    static const QStringList faces = {
        QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
        QStringLiteral("IPAGothic"),     QStringLiteral("Noto Sans Mono CJK JP"),
        QStringLiteral("VL Gothic"),     QStringLiteral("TakaoGothic"),
        // Not fixed-pitch in their Latin letters, but Japanese gothic faces
        // other systems ship.
        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP"),
    };
    return faces;
}

QFont gothicFont(double pointSize)
{
    QFont font;
    font.setFamilies(gothicFaces());
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(pointSize);
    return font;
}

void setGothicFace(QWidget &widget) { setGothicFont(widget, widget.font().pointSizeF()); }

void setGothicFont(QWidget &widget, double pointSize) { widget.setFont(gothicFont(pointSize)); }

}  // namespace lumikado::toolkit
