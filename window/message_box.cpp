// SPDX-License-Identifier: MIT
#include "window/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "toolkit/fonts.h"
#include "toolkit/look.h"

namespace lumikado {

using toolkit::qText;
using toolkit::setGothicFace;

void showMessageBox(QWidget *parent, const Message &message)
{
    QString prompt = qText(message.prompt);
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const auto icon =
        message.icon == MessageIcon::question ? QMessageBox::Question : QMessageBox::Warning;
    QMessageBox box(icon, qText(message.title), prompt, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // A box is a window of its own: it keeps the desktop's font size, in the gothic face.
    setGothicFace(box);
    // The keyboard goes back to where it was, also where no window manager does it.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    box.exec();
    if (parent)
        parent->activateWindow();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace lumikado
