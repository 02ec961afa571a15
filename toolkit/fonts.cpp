// SPDX-License-Identifier: MIT
#include "toolkit/fonts.h"

#include <QGuiApplication>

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

namespace {
bool desktopFace = false;
}  // namespace

void setTextsInDesktopFace(bool desktop) { desktopFace = desktop; }

QFont textFont(double pointSize)
{
    if (!desktopFace)
        return gothicFont(pointSize);
    // The desktop's face, as Qt has it from the desktop's settings; where
    // none is set, the sans faces a Linux desktop ships.
    QFont font = QGuiApplication::font();
    font.setFamilies({font.family(), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

void setTextFace(QWidget &widget) { setTextFont(widget, widget.font().pointSizeF()); }
void setTextFont(QWidget &widget, double pointSize) { widget.setFont(textFont(pointSize)); }

}  // namespace lumikado::toolkit
