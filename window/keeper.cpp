// SPDX-License-Identifier: MIT
#include "window/keeper.h"

namespace lumikado {

namespace {

using Read = toolkit::StateDirectory::Read;

}  // namespace

// Saving is open only to the run that holds the directory. Leftovers are cleared under the same
// condition, since a "<name>.new" may be one that another run is writing at this moment.
Keeper::Keeper(const QString &path) : m_directory(path)
{
    m_saving = m_directory.holding() == toolkit::StateDirectory::Holding::held;
    if (m_saving)
        for (const QString &name : {runFile, statisticsFile})
            m_directory.clearUnfinished(name);
}

// Gives nothing both for a missing file and for one that cannot be read; `aside` tells them apart,
// as it is filled only for the second.
std::optional<std::string> Keeper::readOne(const QString &name, std::optional<StartNews::SetAside> &aside)
{
    const Read read = m_directory.read(name);
    switch (read.result) {
    case Read::Result::missing: return std::nullopt;
    case Read::Result::read: return read.bytes.toStdString();
    case Read::Result::notAFile: aside = StartNews::SetAside{KeptTrouble::notAFile, {}}; break;
    case Read::Result::unreadable: aside = StartNews::SetAside{KeptTrouble::unreadable, {}}; break;
    }
    return std::nullopt;
}

// Has to come before the first keep, which would otherwise replace the saved files unread. The
// statistics are read even while another run holds the directory; the saved run is not.
StartNews Keeper::bringBack(Play &play, const QDateTime &now)
{
    StartNews news;
    news.anotherRunning = m_directory.holding() == toolkit::StateDirectory::Holding::elsewhere;
    const auto setAside = [&](const QString &name, StartNews::SetAside &aside) {
        // Another run's files are its own to set aside.
        if (!m_saving)
            return;
        aside.keptAs = m_directory.keepAside(name, now).toStdString();
        // Never written over: the file stays for the player to look at.
        if (aside.keptAs.empty())
            m_saving = false;
    };

    if (const std::optional<std::string> text = readOne(statisticsFile, news.statistics)) {
        ReadStatistics read = readStatistics(*text);
        if (read.statistics) {
            play.setStatistics(std::move(*read.statistics));
            // The text as it stands on the disk, so that keep writes nothing until the statistics
            // change. After a damaged file it stays unset.
            m_statisticsWritten = *text;
        } else {
            news.statistics = StartNews::SetAside{
                read.problem == SavedProblem::newer ? KeptTrouble::newer : KeptTrouble::damaged, {}};
        }
    }
    // Reached by both kinds of trouble: a file readOne could not read, and one whose text was
    // refused above.
    if (news.statistics)
        setAside(statisticsFile, *news.statistics);

    // A second run plays its own game from the start.
    if (!news.anotherRunning) {
        if (const std::optional<std::string> text = readOne(runFile, news.run)) {
            ReadRun read = readSavedRun(*text);
            if (read.run) {
                play.restore(std::move(*read.run));
                m_runWritten = *text;
                news.resumed = true;
            } else {
                news.run = StartNews::SetAside{read.problem == SavedProblem::newer ? KeptTrouble::newer
                                                                                    : KeptTrouble::damaged,
                                               {}};
            }
        }
        if (news.run)
            setAside(runFile, *news.run);
    }
    // A second run does not save either, but that is told as anotherRunning and not as a failure.
    news.cannotSave = m_directory.holding() == toolkit::StateDirectory::Holding::unusable ||
                      (!m_saving && !news.anotherRunning);
    m_failed = news.cannotSave;
    return news;
}

Keeper::Kept Keeper::keep(const Play &play)
{
    if (!m_saving)
        return Kept::notHeld;
    // The run goes first, and the statistics are not tried when it fails. A file written before
    // such a failure stays written.
    const bool wrote = write(runFile, play.savedText(), m_runWritten) &&
                       write(statisticsFile, statisticsText(play.statistics()), m_statisticsWritten);
    if (wrote)
        return Kept::written;
    // m_failed is not cleared by a later success, so failedFirst is returned at most once and
    // further failures come as failedAgain.
    if (m_failed)
        return Kept::failedAgain;
    m_failed = true;
    return Kept::failedFirst;
}

bool Keeper::write(const QString &name, const std::string &text, std::string &written)
{
    if (text == written)
        return true;
    if (!m_directory.write(name, QByteArray::fromStdString(text)))
        return false;
    // Updated only after the write succeeded, so the same text is tried again at the next keep if
    // it failed.
    written = text;
    return true;
}

}  // namespace lumikado
