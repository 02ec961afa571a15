// SPDX-License-Identifier: MIT
#include "toolkit/state_directory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumikado::toolkit {

QString StateDirectory::pathFor(const QString &program)
{
    // Qt 6.4 has no GenericStateLocation; the base directory follows the
    // XDG base directory rules, a relative one ignored.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QLatin1Char('/') + program;
}

StateDirectory::StateDirectory(QString path) : m_path(std::move(path))
{
    if (!QDir().mkpath(m_path) || !QFileInfo(m_path).isDir())
        return;
    // A lock on the directory itself: no file of its own to leave behind,
    // and the system lets it go however the run ends.
    m_lock = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0)
        return;
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lock);
        m_lock = -1;
        m_holding = Holding::elsewhere;
        return;
    }
    m_holding = Holding::held;
}

StateDirectory::~StateDirectory()
{
    if (m_lock >= 0)
        ::close(m_lock);
}

StateDirectory::Read StateDirectory::read(const QString &name) const
{
    const QString path = m_path + QLatin1Char('/') + name;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    // A pipe or a device is never opened: reading one could wait for ever.
    if (!info.isFile())
        return {Read::Result::notAFile, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Read::Result::unreadable, {}};
    QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        return {Read::Result::unreadable, {}};
    return {Read::Result::read, std::move(bytes)};
}

QString StateDirectory::keepAside(const QString &name, const QDateTime &now) const
{
    const QString stem = name + QStringLiteral(".bad-") + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString kept = stem;
    for (int n = 2; QFileInfo::exists(m_path + QLatin1Char('/') + kept) && n < 100; ++n)
        kept = stem + QLatin1Char('-') + QString::number(n);
    const QByteArray from = QFile::encodeName(m_path + QLatin1Char('/') + name);
    const QByteArray to = QFile::encodeName(m_path + QLatin1Char('/') + kept);
    // rename(2) rather than QFile::rename, which would copy a file it
    // cannot rename and name a directory no file.
    if (QFileInfo::exists(m_path + QLatin1Char('/') + kept) || ::rename(from.constData(), to.constData()) != 0)
        return {};
    return kept;
}

bool StateDirectory::write(const QString &name, const QByteArray &bytes) const
{
    // Never written in place: a run killed half-way leaves the last whole
    // file, and at most a "<name>.new" that the next write starts again.
    // One name of its own, not a fresh one each time, since the directory
    // is this run's alone.
    const QByteArray path = QFile::encodeName(m_path + QLatin1Char('/') + name);
    const QByteArray fresh = path + ".new";
    const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    // On the disk before it takes the old one's name: a power cut leaves
    // one whole file or the other.
    const bool whole = written == bytes.size() && ::fdatasync(fd) == 0;
    if (::close(fd) != 0 || !whole || ::rename(fresh.constData(), path.constData()) != 0) {
        ::unlink(fresh.constData());
        return false;
    }
    return true;
}

void StateDirectory::clearUnfinished(const QString &name) const
{
    ::unlink(QFile::encodeName(m_path + QLatin1Char('/') + name + QStringLiteral(".new")).constData());
}

}  // namespace lumikado::toolkit
