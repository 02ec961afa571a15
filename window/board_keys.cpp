// SPDX-License-Identifier: MIT
#include "window/board_keys.h"

#include <QKeyEvent>

namespace lumikado {

namespace {

// Keys held with Ctrl, Alt or Meta belong to the menus.
bool heldForMenus(const QKeyEvent &event)
{
    // Shift and the keypad flag are left out of the mask, so a shifted letter, "?" and the
    // keypad's digits still reach the board.
    return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

// The keys taken here, by boardDigitOf and by boardReadingOf do not overlap, so at most one of the
// three answers for an event and a caller may ask them in any order. A key added to one must stay
// out of the other two to keep that.
std::optional<BoardKey> boardKeyOf(const QKeyEvent &event)
{
    if (heldForMenus(event))
        return std::nullopt;
    // Only the letters A to E look at this; Shift with an arrow or Space gives the same result as
    // without it.
    const bool shifted = event.modifiers() & Qt::ShiftModifier;
    switch (event.key()) {
    case Qt::Key_Left: return BoardKey::left;
    case Qt::Key_Right: return BoardKey::right;
    case Qt::Key_Up: return BoardKey::up;
    case Qt::Key_Down: return BoardKey::down;
    case Qt::Key_Home: return BoardKey::rowStart;
    case Qt::Key_End: return BoardKey::rowEnd;
    case Qt::Key_PageUp: return BoardKey::columnTop;
    case Qt::Key_PageDown: return BoardKey::columnBottom;
    // With Shift a person's letter places it too.
    case Qt::Key_A: return shifted ? BoardKey::placePersonA : BoardKey::personA;
    case Qt::Key_B: return shifted ? BoardKey::placePersonB : BoardKey::personB;
    case Qt::Key_C: return shifted ? BoardKey::placePersonC : BoardKey::personC;
    case Qt::Key_D: return shifted ? BoardKey::placePersonD : BoardKey::personD;
    case Qt::Key_E: return shifted ? BoardKey::placePersonE : BoardKey::personE;
    case Qt::Key_Slash: return BoardKey::slash;
    // A Japanese keyboard has "\" on the yen key.
    case Qt::Key_Backslash:
    case Qt::Key_yen: return BoardKey::backslash;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return BoardKey::press;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: return BoardKey::secondaryPress;
    default: return std::nullopt;
    }
}

std::optional<int> boardDigitOf(const QKeyEvent &event)
{
    if (heldForMenus(event) || event.key() < Qt::Key_0 || event.key() > Qt::Key_9)
        return std::nullopt;
    // Qt numbers Key_0 to Key_9 in sequence, so the difference is the digit: Key_7 less Key_0
    // gives 7.
    return event.key() - Qt::Key_0;
}

std::optional<Reading> boardReadingOf(const QKeyEvent &event)
{
    if (heldForMenus(event))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_L: return Reading::lineOfSight;
    case Qt::Key_H:
    case Qt::Key_Question: return Reading::keys;
    default: return std::nullopt;
    }
}

}  // namespace lumikado
