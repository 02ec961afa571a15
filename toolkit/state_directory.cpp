// SPDX-License-Identifier: MIT
#include "toolkit/state_directory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumikado::toolkit {

QString StateDirectory::pathFor(const QString &program)
{
    // Qt 6.4 has no GenericStateLocation; the base directory is as the XDG
    // specification says, a relative one ignored.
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
    QSaveFile file(m_path + QLatin1Char('/') + name);
    // Never written in place: a run killed half-way leaves the last whole file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace lumikado::toolkit
