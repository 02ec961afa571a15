// SPDX-License-Identifier: MIT
// The How to Play window: the rules in short and every key of the table,
// grouped, in the player's language, for the eye and for a screen reader;
// whole, and small enough for a small screen at a large scale.
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

#include "game/words/rules_and_keys.h"
#include "support/language.h"
#include "support/phrase_layout.h"
#include "companions/rules_and_keys_window.h"

using namespace lumikado;
using testing::inLanguage;

namespace {

QString q(const std::string &text) { return QString::fromStdString(text); }

// What a label shows, as plain text, whichever lines it is on.
QString shown(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().remove(QLatin1Char('\n'));
}

}  // namespace

class TestRulesAndKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addLanguageColumn(); }
    void init() { testing::speakRowLanguage(); }

    void theRulesAndTheTitle()
    {
        RulesAndKeysWindow window(rulesAndKeys());
        QCOMPARE(window.windowTitle(), inLanguage("ルミカドの遊び方", "Rules and Keys — Lumikado"));
        QCOMPARE(window.closeButton()->text(), inLanguage("閉じる", "Close"));
        const QString rules = window.rules()->text();
        // The one rule of the game: the line turns at every mirror and stops
        // at the first person; any placement with the same lookouts is right.
        for (const QString &part :
             inLanguage("直角に曲がって|最初に出会った人で止まります|何も書かれません|どれでも正解です",
                        "turns through a right angle|stops at the first person it meets|or nothing if|"
                        "any placement that makes all 32 lookouts match the puzzle is correct")
                 .split('|'))
            QVERIFY2(rules.contains(part), qPrintable(part));
        // An English voice reads neither the full-width letters nor the mirrors' glyphs.
        if (testing::englishSpoken())
            QCOMPARE(testing::japaneseCharacter(rules), char32_t(0));
    }

    void everyKeyOfTheTableInItsGroup()
    {
        RulesAndKeysWindow window(rulesAndKeys());
        const std::vector<KeyTableGroup> table = keyTable();
        QCOMPARE(window.keyGroups().size(), std::size_t(3));
        QCOMPARE(q(table[0].heading), inLanguage("盤の上で", "On the board"));
        QCOMPARE(q(table[2].heading), inLanguage("メニュー", "Menu commands"));
        std::size_t rows = 0;
        for (std::size_t g = 0; g < table.size(); ++g) {
            const QLabel *label = window.keyGroups()[g];
            const QString eye = shown(label);
            const QString ear = label->accessibleName();
            QCOMPARE(ear, q(table[g].spoken));
            QVERIFY(eye.startsWith(q(table[g].heading)));
            const QString rowEnd = inLanguage("。", ".");
            QVERIFY(ear.startsWith(q(table[g].heading) + rowEnd));
            for (std::size_t r = 0; r < table[g].rows.size(); ++r) {
                const KeyTableRow &row = table[g].rows[r];
                QVERIFY2(ear.contains(q(row.keys) + inLanguage("：", ": ") + q(row.what) + rowEnd),
                         qPrintable(q(row.what)));
                QVERIFY2(eye.contains(q(row.keys)) && eye.contains(q(row.what)), qPrintable(q(row.what)));
            }
            rows += table[g].rows.size();
        }
        QCOMPARE(rows, std::size_t(std::count_if(commands.begin(), commands.end(),
                                                  [](const CommandRow &row) { return row.group.has_value(); })));
        QVERIFY(q(table[1].spoken).startsWith(inLanguage(
            "読み上げ（声だけで，画面には出ません）。L：のぞき窓で：視線がどこへ行くかを聞く。Hか?：盤のキーの一覧を聞く。",
            "Reading aloud (heard, not shown). L: on a lookout: hear where its line of sight goes. H or ?: hear the list "
            "of the board's keys. F2: ")));
        QVERIFY(q(table[1].spoken).endsWith(inLanguage("カーソルの行と列を聞く。", "hear the cursor's row and column.")));
        // A few rows word for word, so that a wrong catalogue entry shows.
        QCOMPARE(q(table[0].rows[0].keys), inLanguage("矢印キー", "Arrow keys"));
        QCOMPARE(q(table[1].rows[1].what), inLanguage("盤のキーの一覧を聞く", "hear the list of the board's keys"));
        QCOMPARE(q(table[2].rows[10].keys + " " + table[2].rows[10].what),
                 inLanguage("Ctrl+? ヘルプ → 遊び方（この画面）", "Ctrl+? Help → Rules and Keys (this window)"));
    }

    void fixedWholeAndSmall()
    {
        RulesAndKeysWindow window(rulesAndKeys());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // 1280 × 800 at scale 1.5 leaves 853 × 533, less a title bar and a panel.
        QVERIFY2(window.width() <= 840 && window.height() <= 480,
                 qPrintable(QString("%1 × %2").arg(window.width()).arg(window.height())));
        QList<QLabel *> labels = {window.rules()};
        for (QLabel *group : window.keyGroups())
            labels << group;
        for (const QLabel *label : labels) {
            QVERIFY(label->heightForWidth(label->width()) <= label->height());
            QVERIFY(window.rect().contains(label->geometry()));
        }
        QVERIFY(window.rect().contains(window.closeButton()->geometry()));
    }

    // The rules and each key's use end their Japanese lines where a phrase
    // ends, never inside 「のぞき窓」 or before a verb's ending.
    void japaneseLinesEndWherePhrasesEnd()
    {
        if (testing::englishSpoken())
            QSKIP("English wraps at its spaces");
        RulesAndKeysWindow window(rulesAndKeys());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList found = testing::linesEndingInsidePhrases(*window.rules());
        for (const QLabel *group : window.keyGroups())
            found << testing::linesEndingInsidePhrases(*group);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

QTEST_MAIN(TestRulesAndKeys)
#include "test_rules_and_keys.moc"
