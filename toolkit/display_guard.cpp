// SPDX-License-Identifier: MIT
#include "toolkit/display_guard.h"

#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace lumikado {

namespace {

// Queues Qt's messages in file-wide state, as a message handler is a plain function with no object
// of its own. The constructor installs the handler and the destructor replays the queue in order,
// unless a fatal message ends the process first.
QByteArray refusalLine;
QtMessageHandler passedOn = nullptr;
struct Held {
    QtMsgType type;
    // Copied, as the context's pointer need not outlive the call.
    QByteArray category;
    QString message;
};
QList<Held> held;

void holdOrRefuse(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // Only a platform that cannot start is fatal this early.
        std::fprintf(stderr, "%s\n", refusalLine.constData());
        std::fflush(stderr);
        std::_Exit(2);
    }
    held.append({type, context.category ? QByteArray(context.category) : QByteArray(), message});
}

}  // namespace

DisplayGuard::DisplayGuard(QByteArray refusal)
{
    refusalLine = std::move(refusal);
    passedOn = qInstallMessageHandler(holdOrRefuse);
}

DisplayGuard::~DisplayGuard()
{
    // Restored before the replay, or the messages would be queued again.
    qInstallMessageHandler(passedOn);
    for (const Held &h : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         h.category.isEmpty() ? nullptr : h.category.constData());
        qt_message_output(h.type, context, h.message);
    }
    held.clear();
}

}  // namespace lumikado
