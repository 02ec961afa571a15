// SPDX-License-Identifier: MIT
// The game's way to its texts in another language: the translator it is
// given, and the patterns it fills.
#include <QtTest>

#include "game/words/translation.h"

using namespace lumikado;

namespace {

// Checks how translate() hands a text to the installed translator, and how fill() puts arguments
// into a pattern. For the first, marking() is installed as translator: it records its arguments in
// the shared asked and returns the source in brackets, so a test sees both what was passed on and
// that the answer came back. The fill() tests use no translator.
struct Asked {
    std::string context, source, disambiguation;
    int n;
};
// Holds the latest call only, so a test must compare it before translating again.
Asked asked;

std::string marking(const char *context, const char *source, const char *disambiguation, int n)
{
    // A std::string must not be built from a null pointer, hence the empty string for a missing
    // disambiguation.
    asked = {context, source, disambiguation ? disambiguation : "", n};
    return "[" + std::string(source) + "]";
}

}  // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    // Runs even after a failed comparison has left a test early, so marking() cannot stay
    // installed for the next one.
    void cleanup() { setTranslator(nullptr); }

    void withoutATranslatorTheJapaneseStand()
    {
        QCOMPARE(translate("Readings", "盤の端です。"), std::string("盤の端です。"));
    }

    void theTranslatorIsAskedWithAllItNeeds()
    {
        setTranslator(&marking);
        QCOMPARE(translate("Symbols", "終", "shown"), std::string("[終]"));
        QCOMPARE(asked.context, std::string("Symbols"));
        QCOMPARE(asked.disambiguation, std::string("shown"));
        // A call that gives no count reaches the translator with -1, which keeps it apart from a
        // real count such as 0.
        QCOMPARE(asked.n, -1);
        translate("Readings", "鏡は%1枚：%2。", nullptr, 3);
        QCOMPARE(asked.n, 3);
        QCOMPARE(asked.disambiguation, std::string());
        setTranslator(nullptr);
        QCOMPARE(translate("Symbols", "終"), std::string("終"));
    }

    void patternsAreFilled_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("filled");
        QTest::newRow("in order") << "%1を置きました%2" << QStringList{"Ａ", "（横1，縦2）"}
                                  << "Ａを置きました（横1，縦2）";
        // Markers go by number, not by place: "%2%1" takes "A" first, then " at column 3", so a
        // translation may reorder them.
        QTest::newRow("in another order") << "meets %2%1." << QStringList{" at column 3", "A"}
                                          << "meets A at column 3.";
        QTest::newRow("one left out, one used twice")
            << "%3 and %3" << QStringList{"x", "y", "z"} << "z and z";
        // An argument is never searched for markers itself.
        QTest::newRow("a marker in an argument") << "%1, %2" << QStringList{"%2", "b"} << "%2, b";
        // A marker with no argument to match stays in the text as written.
        QTest::newRow("more markers than arguments") << "%1 %2" << QStringList{"a"} << "a %2";
        QTest::newRow("no marker") << "100% %0 %n %" << QStringList{"a"} << "100% %0 %n %";
    }
    void patternsAreFilled()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, arguments);
        QFETCH(QString, filled);
        std::vector<std::string> args;
        for (const QString &a : arguments)
            args.push_back(a.toStdString());
        // The views point into the strings of args, so args must be complete before this line and
        // stay unchanged until fill() returns.
        std::vector<std::string_view> views(args.begin(), args.end());
        std::string result;
        // A braced list has its length fixed in the source, so each number of arguments needs its
        // own call. The default reads three views: a row must hold one to three arguments.
        switch (views.size()) {
        case 1: result = fill(pattern.toStdString(), {views[0]}); break;
        case 2: result = fill(pattern.toStdString(), {views[0], views[1]}); break;
        default: result = fill(pattern.toStdString(), {views[0], views[1], views[2]}); break;
        }
        QCOMPARE(QString::fromStdString(result), filled);
    }
};

// No application object is created; the translator here is a plain function.
QTEST_APPLESS_MAIN(TestTranslation)
#include "test_translation.moc"
