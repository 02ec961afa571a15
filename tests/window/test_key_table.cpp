// SPDX-License-Identifier: MIT
// The one table of keys against what uses it: the board's key decoder, the
// main window's shortcuts, the README's key table and the manual page.
#include <QtTest>

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QShortcut>

#include <set>
#include <variant>

#include "game/rules/commands.h"
#include "window/key_decoder.h"
#include "window/language.h"
#include "window/main_window.h"

using namespace lumikado;

namespace {

// Holds the command table and what is built or written from it against each other, so that a key
// changed in one place alone fails a test. The helpers bring both sides to one form: key names
// pass through QKeySequence into portable text, decoder results stay Input values, and the README
// and manual are read from the source tree as lists. The tests then mostly compare whole sets or
// lists, so a surplus key fails as surely as a missing one.
QString qText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The keys a row writes, without those a platform may deliver in their place.
QStringList qtKeysOf(const CommandRow &row) { return qText(row.qtKeys).split(QStringLiteral(", "), Qt::SkipEmptyParts); }
QString named(const CommandRow &row) { return qText(row.named); }

QKeyEvent press(const QString &keys, Qt::KeyboardModifiers more = Qt::NoModifier)
{
    // Takes the first combination of the sequence. The extra modifiers are added to those in the
    // text, so "A" with Shift is the same press as "Shift+A". The event carries no text.
    const QKeyCombination c = QKeySequence(keys)[0];
    return QKeyEvent(QEvent::KeyPress, c.key(), c.keyboardModifiers() | more);
}

std::optional<Input> onBoard(const QKeyEvent &e) { return inputOf(e, KeysAct::onBoard); }

// The keys a written name names, as a person reads it: "H or ?", "Shift+A
// to Shift+E", "Page Up", in Qt's portable names.
QSet<QString> keysNamed(QString named)
{
    // Looked up by the whole name, after the splitting below. A name not listed here goes to
    // QKeySequence as it stands.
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
    // Every joint becomes a comma, so one split serves all: "P (or Q)" turns into "P , Q", and
    // trimming drops the stray space.
    named.replace(QLatin1String("(or "), QLatin1String(", ")).remove(')');
    for (const char *joint : {" or ", " and "})
        named.replace(QLatin1String(joint), QLatin1String(", "));
    QSet<QString> keys;
    for (QString name : named.split(',')) {
        name = name.trimmed();
        const QStringList range = name.split(QLatin1String(" to "));
        // Both ends must be equally long, as just the last character is stepped: "Shift+A to
        // Shift+E" keeps "Shift+" and runs A to E, giving five keys. Otherwise the text is treated
        // as a single name.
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
        // Remembered until a key table begins; a later bold line replaces it.
        if (line.startsWith(QLatin1String("**")) && line.endsWith(QLatin1String("**")))
            heading = line.mid(2, line.size() - 4);
        // The exact header row tells key tables from any others in the README.
        if (line == QLatin1String("| key | what it does |")) {
            inTable = true;
            tables.append({heading});
            continue;
        }
        // The first line without a leading bar ends the table. In "| H or ? | reads |" field 0 is
        // the nothing before the first bar, so field 1 is the key column.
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
        // Any section heading switches the flag, so entries count from KEYS up to the next .SH.
        // The replacements undo roff escapes, as "\-" for a plain hyphen.
        if (line.startsWith(QLatin1String(".SH")))
            inKeys = line == QLatin1String(".SH KEYS");
        else if (inKeys && line.startsWith(QLatin1String(".B ")))
            out << line.mid(3).replace(QLatin1String("\\e"), QLatin1String("\\"))
                       .replace(QLatin1String("\\-"), QLatin1String("-"))
                       .replace(QLatin1String("\\(el"), QStringLiteral("…"));
    }
    return out;
}

}  // namespace

// The tests share no fields; the language chosen with speak() is what one could leave behind for
// the next.
class TestKeyTable : public QObject {
    Q_OBJECT

private slots:
    void theBoardDecodesEveryKeyOfTheTable()
    {
        // A set, so a key reached by several bindings counts once. The final count relies on
        // BoardKey running from 0 without gaps and on mark being its last value.
        std::set<BoardKey> reached;
        for (const CommandRow &row : commands) {
            if (row.where != KeysAct::onBoard)
                continue;
            for (const KeyBinding &binding : bindingsOf(row)) {
                const std::optional<Input> input = onBoard(press(qText(binding.qtKey)));
                // An empty result is unequal to any input, so the test returns here before the
                // next line dereferences it.
                QVERIFY2(input == *binding.input, binding.qtKey.data());
                if (const auto *key = std::get_if<input::KeyOnBoard>(&*input))
                    reached.insert(key->key);
            }
        }
        // And every key the board knows is in the table.
        QCOMPARE(reached.size(), std::size_t(BoardKey::mark) + 1);
    }

    void theBoardsKeysWithModifiers_data()
    {
        // Column names and types must match the QFETCH lines. A modifier can be given in the key's
        // text or in the second column, which press() adds.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("input");  // as describe() writes it, "" for none
        const int shift = Qt::ShiftModifier, keypad = Qt::KeypadModifier;
        QTest::newRow("Ctrl+A is the menus'") << "Ctrl+A" << 0 << "";
        QTest::newRow("Alt+Left is the menus'") << "Alt+Left" << 0 << "";
        QTest::newRow("Shift+A places A") << "A" << shift << "key placePersonA";
        // Unlike on a person's letter, Shift makes no difference on this key.
        QTest::newRow("Shift+Left is Left") << "Left" << shift << "key left";
        QTest::newRow("? typed with Shift") << "?" << shift << "reading keys";
        QTest::newRow("Shift+L is L") << "L" << shift << "reading lineOfSight";
        QTest::newRow("the keypad's Enter") << "Enter" << keypad << "key press";
        QTest::newRow("the keypad's 7") << "7" << keypad << "digit 7";
        QTest::newRow("F2 is the window's") << "F2" << 0 << "";
        QTest::newRow("Esc is the help windows'") << "Esc" << 0 << "";
        QTest::newRow("a letter of no key") << "Z" << 0 << "";
    }
    void theBoardsKeysWithModifiers()
    {
        QFETCH(QString, key);
        QFETCH(int, modifiers);
        QFETCH(QString, input);
        const std::optional<Input> got = onBoard(press(key, Qt::KeyboardModifiers(modifiers)));
        // No input becomes a null QString, which compares equal to the "" of the rows.
        QCOMPARE(got ? QString::fromStdString(describe(*got)) : QString(), input);
    }

    void everyCommandHasOneRow()
    {
        // Relies on closeWindow being the last Command; one added after it would go unchecked.
        for (int c = 0; c <= int(Command::closeWindow); ++c) {
            const Input wanted = input::CommandChosen{Command(c)};
            // Counts by a row's first input alone, so each row needs at least one. With exactly
            // one match, the check on rowOf() below also shows that it finds that row.
            QCOMPARE(std::count_if(commands.begin(), commands.end(),
                                   [&](const CommandRow &row) { return row.inputs.front() == wanted; }),
                     1);
            QVERIFY(rowOf(Command(c)).inputs.front() == wanted);
        }
    }

    void theWindowsShortcutsAreTheTables()
    {
        // Never shown: the shortcuts have to be in place once the window is constructed.
        MainWindow window;
        std::set<QString> shortcuts;
        // The search goes through all descendants, and an action without a shortcut adds nothing.
        // Actions and QShortcut objects go into one set, since the table doesn't tell them apart.
        for (const QAction *a : window.findChildren<QAction *>())
            for (const QKeySequence &key : a->shortcuts())
                shortcuts.insert(key.toString(QKeySequence::PortableText));
        for (const QShortcut *s : window.findChildren<QShortcut *>())
            shortcuts.insert(s->key().toString(QKeySequence::PortableText));
        std::set<QString> table;
        for (const CommandRow &row : commands)
            if (row.where == KeysAct::inMainWindow)
                for (std::string_view name : keysOf(row))
                    table.insert(QKeySequence(qText(name)).toString(QKeySequence::PortableText));
        QCOMPARE(shortcuts, table);
    }

    // What the documents write is what the key is: "Ctrl+K" written over a
    // real Ctrl+J passes both the checks above.
    void theWrittenNamesAreTheRealKeys()
    {
        for (const CommandRow &row : commands) {
            // A row without a group isn't listed in the documents, so it has no written name to
            // check.
            if (!row.group)
                continue;
            QSet<QString> real;
            for (const QString &name : qtKeysOf(row))
                real.insert(QKeySequence(name).toString(QKeySequence::PortableText));
            // Compared as sets, so the order of writing is free. "Enter or Space" needs Return,
            // Enter and Space among the row's real keys.
            QCOMPARE(keysNamed(named(row)), real);
        }
    }

    void theReadmeAndTheManualListTheTable()
    {
        // Lists, not sets: the manual must keep the order of the table too.
        QStringList expected;
        for (const CommandRow &row : commands)
            if (row.group)
                expected << named(row);
        QCOMPARE(manualKeys(), expected);

        // The README groups them as the How to Play window does, under its
        // English headings.
        speak(QStringLiteral("en"));
        QList<QStringList> groups;
        for (const KeyTableGroup &group : keyTable())
            groups.append({QString::fromStdString(group.heading)});
        // The group's value is used as an index, so its numbering must follow the order of
        // keyTable().
        for (const CommandRow &row : commands)
            if (row.group)
                groups[int(*row.group)] << named(row);
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave later tests in English.
        speak(sourceLanguage);
        QCOMPARE(readmeKeyTables(), groups);
    }
};

// Supplies the QApplication that MainWindow's widgets need. The moc file is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestKeyTable)
#include "test_key_table.moc"
