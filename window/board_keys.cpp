// SPDX-License-Identifier: MIT
#include "window/board_keys.h"

#include <QKeyEvent>

namespace lumikado {

std::optional<BoardKey> boardKeyOf(const QKeyEvent &event)
{
    // Keys held with Ctrl, Alt or Meta belong to the menus.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left: return BoardKey::left;
    case Qt::Key_Right: return BoardKey::right;
    case Qt::Key_Up: return BoardKey::up;
    case Qt::Key_Down: return BoardKey::down;
    case Qt::Key_A: return BoardKey::personA;
    case Qt::Key_B: return BoardKey::personB;
    case Qt::Key_C: return BoardKey::personC;
    case Qt::Key_D: return BoardKey::personD;
    case Qt::Key_E: return BoardKey::personE;
    case Qt::Key_Slash: return BoardKey::slash;
    // A Japanese keyboard has "\" on the yen key.
    case Qt::Key_Backslash:
    case Qt::Key_yen: return BoardKey::backslash;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return BoardKey::press;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: return BoardKey::clear;
    default: return std::nullopt;
    }
}

}  // namespace lumikado
