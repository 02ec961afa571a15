// SPDX-License-Identifier: MIT
// Puzzle codes: what is written is read back as the same puzzle, however a
// player types it, and one wrong character or two neighbours swapped is
// caught, never read as another puzzle.
#include <QtTest>

#include <random>

#include "engine/generator.h"
#include "engine/puzzle.h"
#include "engine/puzzle_code.h"
#include "engine/solver.h"
#include "support/board_fixture.h"
#include "support/test_seed.h"

using namespace lumikado;

namespace {

// A face with `taken` squares of mirrors (and finish marks, where asked)
// and lookouts drawn at random: the code holds any such, solvable or not.
PuzzleFace randomFace(std::mt19937_64 &random, int taken, bool finishMarks)
{
    // All 64 squares are listed and shuffled, and the first `taken` are filled. That gives
    // distinct squares without drawing again, and `taken` must not exceed 64.
    std::vector<Cell> all;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            all.push_back({x, y});
    // The standard leaves the way std::shuffle uses its source open, so one seed can give other
    // faces with another standard library.
    std::shuffle(all.begin(), all.end(), random);
    PuzzleFace face;
    // The remainder is added to the slash code 6: 0 to 2 gives either mirror or the finish mark, 0
    // to 1 only the mirrors.
    for (int i = 0; i < taken; ++i)
        face.squares[all[static_cast<std::size_t>(i)]] =
            static_cast<Symbol>(symbol::slash + random() % (finishMarks ? 3 : 2));
    // 0 to 5 is nobody or one of the five persons. Nothing makes the lookouts agree with the
    // squares or with each other.
    for (Symbol &s : face.seen)
        s = static_cast<Symbol>(random() % 6);
    return face;
}

QList<PuzzleFace> someFaces(std::uint64_t seed)
{
    // Two sources from one seed: this one draws the random faces, `draws` the computer puzzles.
    std::mt19937_64 random(seed);
    QList<PuzzleFace> faces;
    RandomSource draws = seededRandom(seed);
    for (int i = 0; i < 40; ++i) {
        const Puzzle p = makePuzzle(draws);
        // The persons are taken off because a code does not carry them; with them left on, the
        // face read back would differ.
        faces << PuzzleFace{withoutPersons(p.squares), p.seen};
    }
    // Besides the 40 computer puzzles come 18 random faces, from an empty board to a full one,
    // with counts on both sides of 8 and just below 64.
    for (int taken : {0, 1, 7, 8, 20, 33, 59, 63, 64})
        for (bool finish : {false, true})
            faces << randomFace(random, taken, finish);
    return faces;
}

// The code without its hyphens.
std::string plain(std::string code)
{
    // This also drops the hyphen after the prefix, so "LK1" is followed directly by the rest.
    std::erase(code, '-');
    return code;
}

// Any reason for refusal counts here; eachBadCodeHasItsReason checks which one is given.
bool rejected(const std::string &text) { return !readPuzzleCode(text).face.has_value(); }

// One entry of the codes written by an earlier version, as its file says it.
struct Written {
    // The fields stay in the file's text form until the test compares them.
    QString name;
    QString code;
    // One string for each row, the top row first.
    QStringList rows;
    QMap<QString, QString> seen;  // by side
    // In the order Ａ to Ｅ: the index in this list decides which person is put there.
    QList<Cell> people;
    // Text rather than a number, as it may read "more than 100".
    QString answers;
};

// Reads the file line by line: a "name" line opens an entry and the lines after it fill that
// entry. A file that can't be opened, or a field before the first name, gives an empty list, which
// the caller's size check turns into a failure.
QList<Written> writtenCodes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Written> entries;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Only the first space separates the field from its value, so a value may itself hold
        // several words, such as the pairs of side and letters after "seen".
        const QString field = line.section(' ', 0, 0), value = line.section(' ', 1);
        if (field == "name")
            entries.append({value, {}, {}, {}, {}, {}});
        else if (entries.isEmpty())
            return {};
        else if (field == "code")
            entries.last().code = value;
        else if (field == "squares")
            entries.last().rows << value;
        else if (field == "seen")
            for (qsizetype i = 0; i + 1 < value.split(' ').size(); i += 2)
                entries.last().seen[value.split(' ')[i]] = value.split(' ')[i + 1];
        else if (field == "people")
            for (const QString &at : value.split(' '))
                entries.last().people << Cell{at.section(',', 0, 0).toInt(), at.section(',', 1).toInt()};
        else if (field == "answers")
            entries.last().answers = value;
    }
    return entries;
}

// The lookout cell of a side's row or column 1 to 8.
Cell lookoutCell(const QString &side, int n)
{
    // Left and right count n upwards from the bottom row, bottom and top from the left column. Any
    // other side name is taken as the top.
    return side == "left" ? Cell{0, n} : side == "right" ? Cell{9, n} : side == "bottom" ? Cell{n, 0} : Cell{n, 9};
}

}  // namespace

// Sends faces through puzzleCode and readPuzzleCode and compares what comes back, then damages
// codes and expects a refusal with the right reason. Random faces, which need not be solvable,
// cover the format more widely than computer puzzles do, while codes kept in a file hold the
// reader to what was written before.
class TestPuzzleCode : public QObject {
    Q_OBJECT

private slots:
    void whatIsWrittenIsReadBack()
    {
        for (const PuzzleFace &face : someFaces(testing::printedSeed())) {
            const std::string code = puzzleCode(face);
            const ReadCode read = readPuzzleCode(code);
            // The error is checked before the face is used, and a failure prints the code with the
            // error's number.
            QVERIFY2(read.face.has_value(), (code + " " + std::to_string(int(read.error))).c_str());
            QVERIFY2(*read.face == face, code.c_str());
        }
    }

    void aComputerPuzzlesCodeIsShortAndHoldsNoPersons()
    {
        RandomSource draws = seededRandom(testing::printedSeed());
        for (int i = 0; i < 200; ++i) {
            const Puzzle p = makePuzzle(draws);
            const std::string code = puzzleCode({p.squares, p.seen});
            // The same code with and without persons shows that writing ignores them, so a caller
            // may pass the full puzzle.
            QCOMPARE(code, puzzleCode({withoutPersons(p.squares), p.seen}));
            QVERIFY2(code.size() <= 40, code.c_str());
            QVERIFY(code.starts_with("LK1-"));
            // Groups of five after the prefix, the last maybe shorter.
            const QStringList groups = QString::fromStdString(code).split('-');
            // Starts at 1 to skip the prefix and stops before the last group, which may be
            // shorter.
            for (qsizetype g = 1; g + 1 < groups.size(); ++g)
                QCOMPARE(groups[g].size(), 5);
        }
        // The longest a code gets: about half the squares taken, a finish mark among them.
        std::mt19937_64 random(1);
        for (int taken = 0; taken <= 64; ++taken)
            QVERIFY(puzzleCode(randomFace(random, taken, true)).size() <= 57);
    }

    void anyWayOfTypingItReadsTheSame()
    {
        std::mt19937_64 random(3);
        const PuzzleFace face = randomFace(random, 8, false);
        const std::string code = puzzleCode(face);
        QString lower = QString::fromStdString(code).toLower();
        QString spaced = QString::fromStdString(plain(code));
        // Spaces go in from the end backwards, so an insertion never shifts the places still to
        // come. Ten characters get them at 6 and then 2, in fours that don't line up with the
        // hyphens' groups of five.
        for (qsizetype i = spaced.size() - 4; i > 0; i -= 4)
            spaced.insert(i, ' ');
        // Full-width, as a Japanese input method types it, with its long dash.
        QString wide;
        // Full-width forms lie 0xFEE0 above ASCII: 'A' is 0x41 and becomes 0xFF21. The hyphen is
        // replaced separately by the long vowel mark.
        for (QChar c : QString::fromStdString(code))
            wide += c == '-' ? QChar(0x30FC) : QChar(c.unicode() + 0xFEE0);
        QString lookAlikes = QString::fromStdString(code);
        // Only what follows "LK1-" is altered, leaving the prefix and its version digit as
        // written. O must read as 0 and l as 1.
        lookAlikes.replace(4, lookAlikes.size() - 4, lookAlikes.mid(4).replace('0', 'O').replace('1', 'l'));
        for (const QString &typed : {lower, spaced, "  " + QString::fromStdString(code) + "\n", wide, lookAlikes}) {
            const ReadCode read = readPuzzleCode(typed.toStdString());
            QVERIFY2(read.face && *read.face == face, qPrintable(typed));
        }
    }

    // Copied out of a sentence, with what the sentence put round it.
    void aCodeReadsTheSameOutOfASentence()
    {
        std::mt19937_64 random(4);
        const PuzzleFace face = randomFace(random, 8, false);
        const QString code = QString::fromStdString(puzzleCode(face));
        const QStringList around = {
            "%1.", "%1,", " %1. ", "“%1”", "\"%1\"", "'%1'", "(%1)", "(%1).", "“%1.”",
            "%1。", "%1、", "「%1」", "「%1」。", "『%1』", "（%1）", "%1．", "‘%1’,\n",
        };
        for (const QString &pattern : around) {
            const QString typed = pattern.arg(code);
            const ReadCode read = readPuzzleCode(typed.toStdString());
            QVERIFY2(read.face && *read.face == face, qPrintable(typed));
        }
        // Inside the code they are still wrong.
        QString inside = code;
        // Index 10 is just behind the second hyphen: "LK1-" takes 0 to 3, the first group 4 to 8,
        // its hyphen 9.
        inside.insert(10, '.');
        const ReadCode read = readPuzzleCode(inside.toStdString());
        QCOMPARE(read.error, CodeError::badCharacter);
        QCOMPARE(read.character, std::string("."));
        // And punctuation alone is no code.
        QCOMPARE(readPuzzleCode("「。」").error, CodeError::notACode);
    }

    // Codes already sent keep their puzzle: the squares, each lookout's
    // letter and the answers, read off a file written when they were.
    void codesWrittenByVersion1StillOpen_data()
    {
        QTest::addColumn<Written>("written");
        const QList<Written> entries = writtenCodes(LUMIKADO_CODES_V1);
        // Without this, an unreadable file would leave no rows and so no codes tested.
        QVERIFY(entries.size() >= 6);
        for (const Written &w : entries)
            QTest::newRow(qPrintable(w.name)) << w;
    }
    void codesWrittenByVersion1StillOpen()
    {
        QFETCH(Written, written);
        const ReadCode read = readPuzzleCode(written.code.toStdString());
        QVERIFY2(read.face, qPrintable(written.code));
        QCOMPARE(testing::squareRows(read.face->squares), testing::rows(written.rows));
        // QMap returns its keys sorted, hence the alphabetical order. All four sides must be there
        // before their letters are read.
        QCOMPARE(written.seen.keys(), QStringList({"bottom", "left", "right", "top"}));
        for (const QString &side : written.seen.keys()) {
            const QString letters = written.seen[side];
            QCOMPARE(letters.size(), squaresPerSide);
            for (int n = 1; n <= squaresPerSide; ++n) {
                const Symbol c = read.face->seen[static_cast<std::size_t>(lookoutNumber(lookoutCell(side, n)))];
                // The file writes "-" where nobody is seen. That case has to be split off, as its
                // glyph is empty, while the others are three bytes of UTF-8.
                QCOMPARE(c == symbol::empty ? QString("-") : QString::fromUtf8(glyphs[c].data(), 3),
                         letters.mid(n - 1, 1));
            }
        }
        // The people where they stood make those lookouts.
        QCOMPARE(written.people.size(), 5);
        // Puts the persons back and traces the board, which ties the stored people, squares and
        // lookouts to one another.
        Grid withPeople = read.face->squares;
        for (int i = 0; i < 5; ++i)
            withPeople[written.people[i]] = static_cast<Symbol>(symbol::personA + i);
        QVERIFY(lookoutsSeen(withPeople) == read.face->seen);
        // The limit is part of the stored text: beyond it the result reads "more than 100",
        // otherwise it is the plain count.
        const Answers answers = solve(read.face->squares, read.face->seen, 100);
        QCOMPARE((answers.moreThanLimit ? "more than " : "") + QString::number(answers.count), written.answers);
    }

    // Every character changed to every other, and every two different
    // neighbours swapped: each is caught.
    void oneMistakeIsAlwaysCaught()
    {
        for (const PuzzleFace &face : someFaces(testing::printedSeed())) {
            // Without hyphens each position holds a character that matters; the reader accepts a
            // code with no hyphens at all.
            const std::string code = plain(puzzleCode(face));
            for (std::size_t i = 0; i < code.size(); ++i) {
                for (char c : std::string(codeAlphabet) + "LKX") {
                    if (c == code[i] || (i >= 2 && (c == 'L' || c == 'K' || c == 'X')))
                        continue;
                    std::string changed = code;
                    changed[i] = c;
                    QVERIFY2(rejected(changed), (code + " → " + changed).c_str());
                }
                // Swapping two equal characters would leave the valid code unchanged, so those
                // pairs are passed over.
                if (i + 1 < code.size() && code[i] != code[i + 1]) {
                    std::string swapped = code;
                    std::swap(swapped[i], swapped[i + 1]);
                    QVERIFY2(rejected(swapped), (code + " → " + swapped).c_str());
                }
            }
        }
    }

    void eachBadCodeHasItsReason_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("character");
        std::mt19937_64 random(5);
        const QString code = QString::fromStdString(puzzleCode(randomFace(random, 8, false)));
        QString changed = code;
        // Index 6 is the third character of the first group. Choosing between A and B makes sure
        // it really changes and still is a letter codes use.
        changed[6] = changed[6] == 'A' ? 'B' : 'A';
        QTest::newRow("nothing") << "" << int(CodeError::notACode) << "";
        QTest::newRow("a word") << "hello" << int(CodeError::notACode) << "";
        QTest::newRow("another kind of code") << "XK1-ABCDE" << int(CodeError::notACode) << "";
        // QString::replace edits in place, so each row works on its own copy of the code.
        QTest::newRow("a sign") << QString(code).replace(8, 1, "!") << int(CodeError::badCharacter) << "!";
        // The character is reported as it was typed, in lower case here.
        QTest::newRow("a U") << QString(code).replace(8, 1, "u") << int(CodeError::badCharacter) << "u";
        QTest::newRow("a kana") << QString(code).replace(8, 1, "あ") << int(CodeError::badCharacter) << "あ";
        QTest::newRow("the prefix alone") << "LK1" << int(CodeError::tooShort) << "";
        QTest::newRow("its last groups left out") << code.left(code.size() - 12) << int(CodeError::tooShort) << "";
        QTest::newRow("a few groups too many") << code + "-ABCDE-FGHJK-MNPQR" << int(CodeError::tooLong) << "";
        // Index 2 is the version digit. The changed version has to be named as the reason, not a
        // typing mistake.
        QTest::newRow("a later version") << QString(code).replace(2, 1, "2") << int(CodeError::unknownVersion)
                                         << "";
        QTest::newRow("one character wrong") << changed << int(CodeError::mistyped) << "";
    }
    void eachBadCodeHasItsReason()
    {
        QFETCH(QString, typed);
        QFETCH(int, error);
        QFETCH(QString, character);
        const ReadCode read = readPuzzleCode(typed.toStdString());
        QVERIFY(!read.face);
        QCOMPARE(int(read.error), error);
        QCOMPARE(QString::fromStdString(read.character), character);
    }
};

// Runs with a QCoreApplication but no GUI.
QTEST_GUILESS_MAIN(TestPuzzleCode)
#include "test_puzzle_code.moc"
