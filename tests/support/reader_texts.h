// SPDX-License-Identifier: MIT
// What a screen reader can reach below an object, as it walks the tree.
#pragma once

#include <QAccessible>
#include <QStringList>

namespace lumikado::testing {

inline void collectReaderTexts(QAccessibleInterface *node, QStringList &texts)
{
    if (!node)
        return;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (const QString s = node->text(t); !s.isEmpty())
            texts << s;
    for (int i = 0; i < node->childCount(); ++i)
        collectReaderTexts(node->child(i), texts);
}

// Every name, description and value anywhere below the object.
inline QStringList textsUnder(QObject *object)
{
    QStringList texts;
    collectReaderTexts(QAccessible::queryAccessibleInterface(object), texts);
    return texts;
}

}  // namespace lumikado::testing
