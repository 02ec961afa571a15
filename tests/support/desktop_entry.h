// SPDX-License-Identifier: MIT
// Reads the keys of a desktop entry file.
#pragma once

#include <QFile>
#include <QMap>
#include <QString>

namespace lumikado::testing {

// Key to value, of one group; values may hold ';', which QSettings would take for a comment.
inline QMap<QString, QString> desktopKeys(const QString &path, const QString &group = "Desktop Entry")
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> keys;
    QString in;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('[')) {
            in = line.mid(1, line.indexOf(']') - 1);
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (in == group && !line.startsWith('#') && eq > 0)
            keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

}  // namespace lumikado::testing
