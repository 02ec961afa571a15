// SPDX-License-Identifier: MIT
// Why a press did nothing, or what else it did, as the screen reader is told
// it: every notice through the real window, by a key, a click or a menu
// command's key, in each language.
#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>

#include "support/language.h"
#include "support/message_box_watcher.h"
#include "support/scripted_random.h"
#include "toolkit/name_changes.h"
#include "window/main_window.h"

using namespace lumikado;
using testing::inLanguage;

namespace {

enum class Start { fresh, solving, making, solved };

struct Played {
    explicit Played(Start start)
        : random([] {
              std::vector<double> two = testing::samplePuzzleDraws();
              const std::vector<double> one = two;
              two.insert(two.end(), one.begin(), one.end());
              return two;
          }()),
          window(firstBuild, random.source())
    {
        window.show();
        window.activateWindow();
        ok = QTest::qWaitForWindowActive(&window);
        // Making starts after a computer puzzle, whose answer a check while
        // making compares with.
        if (start != Start::fresh)
            window.newPuzzleAction()->trigger();
        if (start == Start::making) {
            ok = QTest::qWaitForWindowActive(&window) && ok;
            window.makePuzzleAction()->trigger();
        }
        window.cell(cellIndex(1, 8))->setFocus();
        if (start == Start::solved) {
            // A(2,2) B(4,4) C(6,6) D(8,8) E(1,8), then the check.
            play({"2", "2", "Shift+A", "4", "4", "Shift+B", "6", "6", "Shift+C", "8", "8",
                  "Shift+D", "1", "8", "Shift+E", "Ctrl+K", "1", "8"});
            ok = ok && window.state().record.correctAnswers == 1;
        }
    }

    // Steps in a short script: keys as Qt writes them ("Ctrl+K", "Left",
    // "3"), sent where the keyboard is; "click X,Y" and "right X,Y" with the
    // mouse on a board cell; "button K" clicks the side button of row K.
    void play(const QStringList &steps)
    {
        for (const QString &step : steps) {
            // A player presses on once a box has given the keyboard back.
            ok = QTest::qWaitForWindowActive(&window) && ok;
            if (step.startsWith("button ")) {
                window.symbolButton(step.mid(7).toInt())->click();
                continue;
            }
            if (step.startsWith("click ") || step.startsWith("right ")) {
                const QStringList at = step.mid(6).split(',');
                QTest::mouseClick(window.cell(cellIndex(at[0].toInt(), at[1].toInt())),
                                  step.startsWith("click") ? Qt::LeftButton : Qt::RightButton);
                continue;
            }
            QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            const QKeySequence key(step);
            QTest::keyClick(to, Qt::Key(key[0].key()), key[0].keyboardModifiers());
        }
    }

    QString said() const
    {
        return QAccessible::queryAccessibleInterface(window.announcer())->text(QAccessible::Name);
    }

    testing::MessageBoxWatcher boxes;
    testing::ScriptedRandom random;
    MainWindow window;
    bool ok = false;
};

// What Qt tells the accessibility bridge, where accessibility is active: each
// event with its object, the role and the name it had then. Recorded in
// place of the bridge, which nobody listens to here.
struct Told {
    QAccessible::Event type;
    QObject *object;
    QAccessible::Role role;
    QString name;
    QString description;  // which a reader says after the name of what takes the keyboard
};
QList<Told> &told()
{
    static QList<Told> list;
    return list;
}
bool recording = false;
void record(QAccessibleEvent *event)
{
    QAccessibleInterface *i = event->accessibleInterface();
    told() << Told{event->type(), event->object(), i ? i->role() : QAccessible::NoRole,
                   i ? i->text(QAccessible::Name) : QString(),
                   i ? i->text(QAccessible::Description) : QString()};
}

// How many times a reader would say `sentence`: Orca speaks a notification
// or an alert as it is shown, and the object that takes the keyboard.
int timesSpoken(const QString &sentence)
{
    int n = 0;
    for (const Told &t : told()) {
        const bool shown = t.type == QAccessible::ObjectShow &&
                           (t.role == QAccessible::Notification || t.role == QAccessible::AlertMessage);
        if ((shown && t.name.contains(sentence)) ||
            (t.type == QAccessible::Focus && (t.name.contains(sentence) || t.description.contains(sentence))))
            ++n;
    }
    return n;
}

}  // namespace

class TestNotices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addLanguageColumn(); }
    void init() { testing::speakRowLanguage(); }

    // Run once more where a screen reader's bus is up (window_notices_heard_once).
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("LUMIKADO_ON_THE_BUS")) {
            QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
            toolkit::NameChanges::watch(record);
            recording = true;
        }
    }

    void everyNoticeIsHeard_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("english");
        // What the note shows, where it is not all that is said.
        QTest::addColumn<QString>("noteJapanese");
        QTest::addColumn<QString>("noteEnglish");
        const auto row = [](const char *name, Start start, QStringList before, QString action,
                            QString japanese, QString english, QString noteJapanese = {},
                            QString noteEnglish = {}) {
            QTest::newRow(name) << int(start) << before << action << japanese << english << noteJapanese
                                << noteEnglish;
        };
        // With the keyboard on the board, the cursor's cell is said first.
        row("a new puzzle", Start::solving, {}, "Ctrl+N", "横1，縦8：空き。新しい問題です。鏡は8枚です。難易度：やさしい。",
            "Column 1, row 8: empty. New puzzle. 8 mirrors. Level: Easy.", "新しい問題です。鏡は8枚です。難易度：やさしい。",
            "New puzzle. 8 mirrors. Level: Easy.");
        // The keyboard comes back to the board: the news is in the cell's
        // description, which a reader says with its name.
        row("a new puzzle from a side button", Start::solving, {"Tab"}, "Ctrl+N", "", "",
            "新しい問題です。鏡は8枚です。難易度：やさしい。", "New puzzle. 8 mirrors. Level: Easy.");
        row("a new puzzle while making", Start::making, {}, "Ctrl+N",
            "問題を作っている途中です。できたら「終」を押してください。",
            "You are making a puzzle. When it is finished, click ✓ (Done).");
        row("an arrow off the board", Start::solving, {"Left"}, "Left", "盤の端です。", "The cursor is at the edge of the board.");
        row("an arrow off the board at its foot", Start::solving, {"1", "0"}, "Down", "盤の端です。", "The cursor is at the edge of the board.");
        row("an arrow off the board at its right", Start::solving, {"9", "1"}, "Right", "盤の端です。", "The cursor is at the edge of the board.");
        row("an arrow onto a corner", Start::solving, {"Up"}, "Left", "盤の角です。", "Corner of the board.");
        row("two digits onto a corner", Start::solving, {"9"}, "0", "盤の角です。", "Corner of the board.");
        row("the first digit", Start::solving, {}, "3", "横3。次に縦の数字を押してください。", "Column 3; now type the row.");
        row("two digits to where the cursor is", Start::solving, {"1"}, "8", "横1，縦8：空き",
            "Column 1, row 8: empty");
        row("a check before A stands anywhere", Start::solving, {"4", "4", "Shift+B"}, "Ctrl+K",
            "Ａを置いてから答え合わせをしてください。", "Place A before checking the answer.");
        // While making, the made puzzle is what stands in the way.
        row("a check while making before A stands anywhere", Start::making, {}, "Ctrl+K",
            "問題を作っている途中です。できたら「終」を押してください。",
            "You are making a puzzle. When it is finished, click ✓ (Done).");
        row("a check after solving", Start::solved, {}, "Ctrl+K", "もう正解しています。", "Already solved.");
        row("a click after solving", Start::solved, {}, "click 3,3", "もう正解しています。",
            "Already solved.");
        row("a press before the first puzzle", Start::fresh, {}, "Return", "まだ問題がありません。「ゲーム → 問題を解く」（Ctrl+N）で始めてください。",
            "No puzzle yet. Choose Game → New Puzzle (Ctrl+N) to start one.");
        // There is no Ａ to place before there is a puzzle.
        row("a check before the first puzzle", Start::fresh, {}, "Ctrl+K", "まだ問題がありません。「ゲーム → 問題を解く」（Ctrl+N）で始めてください。",
            "No puzzle yet. Choose Game → New Puzzle (Ctrl+N) to start one.");
        row("a click before the first puzzle", Start::fresh, {}, "click 4,4", "まだ問題がありません。「ゲーム → 問題を解く」（Ctrl+N）で始めてください。",
            "No puzzle yet. Choose Game → New Puzzle (Ctrl+N) to start one.");
        row("a press on a lookout", Start::solving, {"Up"}, "Space", "のぞき窓には置けません。",
            "Nothing can be placed on a lookout.");
        row("a click on a lookout", Start::solving, {}, "click 0,5", "のぞき窓には置けません。",
            "Nothing can be placed on a lookout.");
        row("a press on a mirror", Start::solving, {"Right"}, "Return", "そこにはもう＼があります。",
            "There is already a backslash mirror there.");
        row("a click on a mirror", Start::solving, {}, "click 7,7", "そこにはもう／があります。",
            "There is already a slash mirror there.");
        row("a person's letter and Shift on a taken square", Start::solving, {"Right"}, "Shift+B",
            "Ｂを選びました，そこにはもう＼があります。", "B selected. There is already a backslash mirror there.",
            "そこにはもう＼があります。", "There is already a backslash mirror there.");
        row("a press on a placed person", Start::solving, {"Down", "Right", "Shift+A", "B"}, "Space",
            "そこにはもうＡがいます。", "A is already there.");
        row("Delete on an empty square while making", Start::making, {"/"}, "Delete",
            "そこには取り除ける鏡がありません。", "There is no mirror here to remove.");
        row("a right-click with a person selected", Start::making, {"/", "Return", "A"}, "right 1,8",
            "そこには取り除ける鏡がありません。", "There is no mirror here to remove.");
        row("the key of the selected person", Start::solving, {}, "A", "もうＡを選んでいます。", "A is already selected.");
        row("a mirror's key while solving", Start::solving, {}, "/", "鏡は問題を作るときだけ選べます。",
            "Mirrors can only be selected while making a puzzle.");
    }
    void everyNoticeIsHeard()
    {
        QFETCH(int, start);
        QFETCH(QStringList, before);
        QFETCH(QString, action);
        QFETCH(QString, japanese);
        QFETCH(QString, english);
        QFETCH(QString, noteJapanese);
        QFETCH(QString, noteEnglish);
        Played p{Start(start)};
        QVERIFY(p.ok);
        p.play(before);
        p.window.announcer()->setAccessibleName(QString());
        told().clear();
        p.play({action});
        QCOMPARE(p.said(), inLanguage(japanese, english));
        // A sighted player sees why, near where it happened, until the next key.
        const toolkit::Note *note = p.window.note();
        QVERIFY(note->isVisible());
        QVERIFY(!note->text().isEmpty());
        QCOMPARE(note->text(), inLanguage(noteJapanese.isEmpty() ? japanese : noteJapanese,
                                          noteEnglish.isEmpty() ? english : noteEnglish));
        QVERIFY(p.window.client()->rect().contains(note->geometry()));
        // Beside the cell it speaks of, never over it.
        if (!action.startsWith("Ctrl+")) {
            const QStringList at = action.section(' ', 1).split(',');
            const QWidget *near = action.startsWith("click ")
                                      ? p.window.cell(cellIndex(at[0].toInt(), at[1].toInt()))
                                      : QApplication::focusWidget();
            QVERIFY(near && near->parentWidget() == note->parentWidget());
            QVERIFY2(!note->geometry().intersects(near->geometry()), qPrintable(note->text()));
        }
        // Heard once: the note is a plain label, which a reader leaves alone.
        if (recording)
            QCOMPARE(timesSpoken(note->text()), 1);
        p.play({"F2"});
        QVERIFY(!note->isVisible());
        QVERIFY(p.ok);
    }

    void everyBoxSaysItsText_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("japanese");  // text, title
        QTest::addColumn<QStringList>("english");
        const QStringList samplePersons = {"2", "2", "Shift+A", "4", "4", "Shift+B", "6", "6",
                                           "Shift+C", "8", "8", "Shift+D", "1", "8", "Shift+E"};
        const QStringList making = {"作成", "Make a Puzzle"};
        QTest::newRow("making starts")
            << int(Start::solving) << QStringList{"Ctrl+M"}
            << QStringList{"アルファベットや鏡をセットしましょう。\nできたら「終」をクリックしてください。", "作成"}
            << QStringList{"Place the five people and any number of mirrors,\nthen click ✓ (Done).", "Make a Puzzle"};
        QTest::newRow("finished with a person missing")
            << int(Start::making) << QStringList{"2", "2", "Shift+A", "button 7"}
            << QStringList{"アルファベットをすべてセットしてください。", "作成"}
            << QStringList{"Place all five people, A to E, before clicking ✓.", "Make a Puzzle"};
        QTest::newRow("finished") << int(Start::making) << samplePersons + QStringList{"button 7"}
                                  << QStringList{"[OK]をクリックして，誰かに解かせましょう。", "作成"}
                                  << QStringList{"Your puzzle is ready. Click OK, then let somebody solve it.", "Make a Puzzle"};
        QTest::newRow("right") << int(Start::solving) << samplePersons + QStringList{"Ctrl+K"}
                               << QStringList{"おめでとう！　正解です。", "いい"}
                               << QStringList{"Congratulations! That's right.", "Solved"};
        // Ｅ unplaced: three lookouts saw Ｅ.
        QTest::newRow("wrong") << int(Start::solving) << samplePersons.first(12) + QStringList{"Ctrl+K"}
                               << QStringList{"残念です！ 3ヵ所間違っています。", "わるい"}
                               << QStringList{"Sorry! 3 lookouts do not match.", "Not Yet"};
        // The sample puzzle made again with one mirror more, checked while
        // making against the computer's: one lookout differs.
        QTest::newRow("one wrong")
            << int(Start::making)
            << samplePersons +
                   QStringList{"/",  "1", "1", "Return", "3", "3", "Return", "5", "5", "Return",
                               "7",  "7", "Return", "2", "4", "Return", "\\", "2", "8", "Return",
                               "4",  "6", "Return", "6", "4", "Return", "8", "2", "Return", "Ctrl+K"}
            << QStringList{"残念です！ 1ヵ所間違っています。", "わるい"}
            << QStringList{"Sorry! 1 lookout does not match.", "Not Yet"};
    }
    void everyBoxSaysItsText()
    {
        QFETCH(int, start);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, japanese);
        QFETCH(QStringList, english);
        Played p{Start(start)};
        const int before = p.boxes.seen().size();
        p.play(steps);
        QVERIFY(p.ok);
        QCOMPARE(p.boxes.seen().size(), before + 1);
        QCOMPARE((QStringList{p.boxes.last().text, p.boxes.last().title}),
                 testing::englishSpoken() ? english : japanese);
    }
};

QTEST_MAIN(TestNotices)
#include "test_notices.moc"
