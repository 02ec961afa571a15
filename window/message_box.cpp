// SPDX-License-Identifier: MIT
#include "window/message_box.h"

#include <QMessageBox>

#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "toolkit/name_changes.h"

namespace lumikado {

using toolkit::qText;
using toolkit::setTextFace;

void showMessageBox(QWidget *parent, const Message &message, const std::function<void()> &behind)
{
    QString prompt = qText(message.prompt);
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const auto icon =
        message.icon == MessageIcon::question ? QMessageBox::Question : QMessageBox::Warning;
    QMessageBox box(icon, qText(message.title), prompt, QMessageBox::Ok, parent);
    runMessageBox(box, parent, behind);
}

void runMessageBox(QMessageBox &box, QWidget *parent, const std::function<void()> &behind)
{
    box.setTextFormat(Qt::PlainText);
    // A box is a window of its own: it keeps the desktop's font size, in the gothic face.
    setTextFace(box);
    // What changes behind it waits until the box is open and heard.
    toolkit::NameChanges::instance().holdUntilActive(box);
    if (behind)
        behind();
    box.exec();
    toolkit::NameChanges::instance().holdOver(box);
    // The keyboard goes back to the window, also where no window manager
    // gives it; the window puts it back on the control that had it.
    if (parent)
        parent->activateWindow();
}

}  // namespace lumikado
