// SPDX-License-Identifier: MIT
// The one table of keys against what uses it: the board's key decoder, the
// main window's shortcuts, the README's key table and the manual page.
#include <QtTest>

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QShortcut>

#include <set>

#include "game/keys.h"
#include "window/board_keys.h"
#include "window/language.h"
#include "window/main_window.h"

using namespace lumikado;

namespace {

QStringList qtKeysOf(const Key &k)
{
    return QString::fromUtf8(k.qtKeys.data(), qsizetype(k.qtKeys.size())).split(QStringLiteral(", "));
}
QString named(const Key &k) { return QString::fromUtf8(k.named.data(), qsizetype(k.named.size())); }

QKeyEvent press(const QString &keys)
{
    const QKeyCombination c = QKeySequence(keys)[0];
    return QKeyEvent(QEvent::KeyPress, c.key(), c.keyboardModifiers());
}

// What a board key of the table must do.
bool decodesAs(KeyUse use, const QKeyEvent &e)
{
    const std::optional<BoardKey> key = boardKeyOf(e);
    const auto among = [&](std::initializer_list<BoardKey> set) {
        return key && std::find(set.begin(), set.end(), *key) != set.end();
    };
    using enum BoardKey;
    switch (use) {
    case KeyUse::move: return among({left, right, up, down});
    case KeyUse::rowEnds: return among({rowStart, rowEnd});
    case KeyUse::columnEnds: return among({columnTop, columnBottom});
    case KeyUse::twoDigits: return boardDigitOf(e).has_value();
    case KeyUse::selectPerson: return among({personA, personB, personC, personD, personE});
    case KeyUse::selectAndPlacePerson:
        return among({placePersonA, placePersonB, placePersonC, placePersonD, placePersonE});
    case KeyUse::selectMirror: return among({slash, backslash});
    case KeyUse::press: return among({BoardKey::press});
    case KeyUse::secondaryPress: return among({BoardKey::secondaryPress});
    case KeyUse::lineOfSight: return boardReadingOf(e) == Reading::lineOfSight;
    case KeyUse::keyList: return boardReadingOf(e) == Reading::keys;
    default: return false;
    }
}

bool ofTheWindow(KeyUse use) { return use >= KeyUse::status; }

// The keys a written name names, as a person reads it: "H or ?", "Shift+A
// to Shift+E", "Page Up", in Qt's portable names.
QSet<QString> keysNamed(QString named)
{
    static const QMap<QString, QStringList> words = {
        {"arrow keys", {"Left", "Right", "Up", "Down"}},
        {"two digits", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"Page Up", {"PgUp"}},
        {"Page Down", {"PgDown"}},
        {"Delete", {"Del"}},
        // The main keyboard's and the keypad's.
        {"Enter", {"Return", "Enter"}},
        {"the yen key", {"¥"}},
    };
    named.replace(QLatin1String("(or "), QLatin1String(", ")).remove(')');
    for (const char *joint : {" or ", " and "})
        named.replace(QLatin1String(joint), QLatin1String(", "));
    QSet<QString> keys;
    for (QString name : named.split(',')) {
        name = name.trimmed();
        const QStringList range = name.split(QLatin1String(" to "));
        if (range.size() == 2 && range[0].size() == range[1].size()) {
            for (QChar c = range[0].back(); c <= range[1].back(); c = QChar(c.unicode() + 1))
                keys.insert(QKeySequence(range[0].chopped(1) + c).toString(QKeySequence::PortableText));
            continue;
        }
        for (const QString &key : words.value(name, {name}))
            keys.insert(QKeySequence(key).toString(QKeySequence::PortableText));
    }
    return keys;
}

// The README's key tables, each under its bold heading: the heading, then
// the first column of its rows.
QList<QStringList> readmeKeyTables()
{
    QFile file(LUMIKADO_SOURCE_DIR "/README.md");
    file.open(QIODevice::ReadOnly);
    QList<QStringList> tables;
    QString heading;
    bool inTable = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith(QLatin1String("**")) && line.endsWith(QLatin1String("**")))
            heading = line.mid(2, line.size() - 4);
        if (line == QLatin1String("| key | what it does |")) {
            inTable = true;
            tables.append({heading});
            continue;
        }
        if (inTable && !line.startsWith('|'))
            inTable = false;
        else if (inTable && !line.startsWith(QLatin1String("|---")))
            tables.last() << line.section('|', 1, 1).trimmed();
    }
    return tables;
}

// The manual page's KEYS: the .B line of each entry, in plain text.
QStringList manualKeys()
{
    QFile file(LUMIKADO_SOURCE_DIR "/data/lumikado.6");
    file.open(QIODevice::ReadOnly);
    QStringList out;
    bool inKeys = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith(QLatin1String(".SH")))
            inKeys = line == QLatin1String(".SH KEYS");
        else if (inKeys && line.startsWith(QLatin1String(".B ")))
            out << line.mid(3).replace(QLatin1String("\\e"), QLatin1String("\\"))
                       .replace(QLatin1String("\\(el"), QStringLiteral("…"));
    }
    return out;
}

}  // namespace

class TestKeyTable : public QObject {
    Q_OBJECT

private slots:
    void theBoardDecodesEveryKeyOfTheTable()
    {
        std::set<BoardKey> reached;
        for (const Key &k : keys) {
            if (ofTheWindow(k.use))
                continue;
            for (const QString &name : qtKeysOf(k)) {
                const QKeyEvent e = press(name);
                QVERIFY2(decodesAs(k.use, e), qPrintable(name));
                if (const std::optional<BoardKey> key = boardKeyOf(e))
                    reached.insert(*key);
            }
        }
        // And every key the board knows is in the table.
        QCOMPARE(reached.size(), std::size_t(BoardKey::secondaryPress) + 1);
    }

    void theWindowsShortcutsAreTheTables()
    {
        MainWindow window;
        std::set<QString> shortcuts;
        for (const QAction *a : window.findChildren<QAction *>())
            if (!a->shortcut().isEmpty())
                shortcuts.insert(a->shortcut().toString(QKeySequence::PortableText));
        for (const QShortcut *s : window.findChildren<QShortcut *>())
            shortcuts.insert(s->key().toString(QKeySequence::PortableText));
        std::set<QString> table;
        for (const Key &k : keys)
            if (ofTheWindow(k.use))
                for (const QString &name : qtKeysOf(k))
                    table.insert(QKeySequence(name).toString(QKeySequence::PortableText));
        QCOMPARE(shortcuts, table);
    }

    // What the documents write is what the key is: "Ctrl+K" written over a
    // real Ctrl+J passes both the checks above.
    void theWrittenNamesAreTheRealKeys()
    {
        for (const Key &k : keys) {
            QSet<QString> real;
            for (const QString &name : qtKeysOf(k))
                real.insert(QKeySequence(name).toString(QKeySequence::PortableText));
            QCOMPARE(keysNamed(named(k)), real);
        }
    }

    void theReadmeAndTheManualListTheTable()
    {
        QStringList expected;
        for (const Key &k : keys)
            expected << named(k);
        QCOMPARE(manualKeys(), expected);

        // The README groups them as the How to Play window does, under its
        // English headings.
        speak(QStringLiteral("en"));
        QList<QStringList> groups;
        for (const KeyTableGroup &group : keyTable())
            groups.append({QString::fromStdString(group.heading)});
        for (const Key &k : keys)
            groups[int(k.group)] << named(k);
        speak(sourceLanguage);
        QCOMPARE(readmeKeyTables(), groups);
    }
};

QTEST_MAIN(TestKeyTable)
#include "test_key_table.moc"
