// SPDX-License-Identifier: MIT
#include "companions/message_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "toolkit/phrases.h"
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
    // Qt wraps a box's text past half the screen's width, and a Japanese
    // line anywhere in it: the box grows to its longest line instead, as
    // far as the screen goes.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        label && toolkit::hasJapanese(box.text())) {
        int longest = 0;
        for (const QString &line : box.text().split(QLatin1Char('\n')))
            longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
        const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        const int room = screen ? screen->availableGeometry().width() - 100 : longest;
        // On a screen too narrow for it, its lines end where phrases end.
        if (longest + 2 > room)
            box.setText(toolkit::wrappedByPhrase(box.text(), label->fontMetrics(), room));
        label->setMinimumWidth(std::min(longest + 2, room));
    }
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
