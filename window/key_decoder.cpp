// SPDX-License-Identifier: MIT
#include "window/key_decoder.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace lumikado {

QKeySequence keySequence(std::string_view qtKey)
{
    return QKeySequence(QString::fromUtf8(qtKey.data(), static_cast<qsizetype>(qtKey.size())),
                        QKeySequence::PortableText);
}

std::optional<Input> inputOf(const QKeyEvent &event, KeysAct where)
{
    // The keypad's keys are the main keyboard's.
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    // Keys held with Ctrl, Alt or Meta belong to the menus.
    if (where == KeysAct::onBoard && held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const auto lookUp = [&](Qt::KeyboardModifiers modifiers) {
        const QString name = QKeySequence(QKeyCombination(modifiers, Qt::Key(event.key())))
                                 .toString(QKeySequence::PortableText);
        return inputOfKey(name.toStdString(), where);
    };
    if (std::optional<Input> input = lookUp(held))
        return input;
    // Where Shift makes no key of the board's own, it is the Shift that
    // typing "?" takes on most keyboards, or one held by chance.
    if (where == KeysAct::onBoard && held & Qt::ShiftModifier)
        return lookUp(held & ~Qt::ShiftModifier);
    return std::nullopt;
}

}  // namespace lumikado
