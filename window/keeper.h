// SPDX-License-Identifier: MIT
// Keeps the run and the statistics in the state directory: brings them
// back at start-up and writes them after every event that changed them.
#pragma once

#include <QDateTime>
#include <QString>

#include <string>

#include "game/words/keeping_texts.h"
#include "game/presentation/play.h"
#include "toolkit/state_directory.h"

namespace lumikado {

class Keeper final {
public:
    // The files' names in the directory.
    static inline const QString runFile = QStringLiteral("state");
    static inline const QString statisticsFile = QStringLiteral("statistics");

    // The directory at `path`; the program's own is
    // toolkit::StateDirectory::pathFor("lumikado").
    explicit Keeper(const QString &path);

    // Puts the kept run and statistics into `play`, a bad file aside, and
    // says what to tell. A run that does not hold the directory reads the
    // statistics only and keeps nothing.
    StartNews bringBack(Play &play, const QDateTime &now = QDateTime::currentDateTime());

    // What a keep did. The first failure of a run is told; later writes are
    // tried again, and told no more.
    enum class Kept { written, notHeld, failedFirst, failedAgain };
    // Writes what changed since the last write.
    Kept keep(const Play &play);

private:
    // Reads one file: its text, or the news of why not with the file set aside.
    std::optional<std::string> readOne(const QString &name, std::optional<StartNews::SetAside> &aside);
    bool write(const QString &name, const std::string &text, std::string &written);

    toolkit::StateDirectory m_directory;
    bool m_saving = false;
    bool m_failed = false;
    std::string m_runWritten;
    std::string m_statisticsWritten;
};

}  // namespace lumikado
