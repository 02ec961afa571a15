// SPDX-License-Identifier: MIT
// A program's directory of small state files, $XDG_STATE_HOME/<program>
// (~/.local/state/<program> where that is unset): each file read whole,
// written whole by a new file renamed over the old, a bad one renamed
// aside. One run at a time holds it; a second run finds it held.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace lumikado::toolkit {

class StateDirectory final {
public:
    // The program's directory, created where missing, and held where no
    // other run holds it.
    static QString pathFor(const QString &program);
    explicit StateDirectory(QString path);
    ~StateDirectory();
    StateDirectory(const StateDirectory &) = delete;
    StateDirectory &operator=(const StateDirectory &) = delete;

    enum class Holding {
        held,       // this run reads and writes it
        elsewhere,  // another run holds it
        unusable,   // it is not there and cannot be made
    };
    Holding holding() const { return m_holding; }
    const QString &path() const { return m_path; }

    // A file read whole. One larger than `largest` is told as damaged by
    // whoever reads it, so it comes cut to one byte over.
    struct Read {
        enum class Result { read, missing, notAFile, unreadable };
        Result result = Result::missing;
        QByteArray bytes;
    };
    static constexpr qint64 largest = 1 << 20;
    Read read(const QString &name) const;

    // Renames `name` to "<name>.bad-<date and time>" beside it and gives
    // the new name, or "" where it cannot.
    QString keepAside(const QString &name, const QDateTime &now) const;

    // Writes `bytes` as `name`: the old file stays whole until the new one
    // is. False where it cannot (the disk full, the directory read-only).
    bool write(const QString &name, const QByteArray &bytes) const;
    // Removes what a write of `name` cut short left, if anything.
    void clearUnfinished(const QString &name) const;

private:
    QString m_path;
    Holding m_holding = Holding::unusable;
    int m_lock = -1;  // the directory, open and locked while held
};

}  // namespace lumikado::toolkit
