// SPDX-License-Identifier: MIT
// Whether a font resolved to one of the gothic faces the program asks for,
// in any locale: fontconfig reports a face by its name in the locale's
// language where it has one ("IPAゴシック" under ja_JP), so each face asked
// for is resolved once and compared by what fontconfig calls it here.
#pragma once

#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>

#include "toolkit/fonts.h"

namespace lumikado::testing {

inline bool isGothicFace(const QFont &font)
{
    static const QSet<QString> names = [] {
        QSet<QString> found;
        for (const QString &face : toolkit::gothicFaces()) {
            found.insert(face);
            // Only an installed face resolves to itself; others fall back to any face.
            if (QFontDatabase::hasFamily(face))
                found.insert(QFontInfo(QFont(face)).family());
        }
        return found;
    }();
    return names.contains(QFontInfo(font).family());
}

}  // namespace lumikado::testing
