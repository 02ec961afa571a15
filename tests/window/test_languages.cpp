// SPDX-License-Identifier: MIT
// Which language the program speaks, and that it speaks all of it: nothing
// of the Japanese source is left on a screen in another language.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "game/words/accessible_texts.h"
#include "game/rules/commands.h"
#include "game/words/notices.h"
#include "game/words/readings.h"
#include "companions/help_window.h"
#include "support/language.h"
#include "support/message_box_watcher.h"
#include "support/reader_texts.h"
#include "support/scripted_random.h"
#include "toolkit/translations.h"
#include "window/language.h"
#include "window/main_window.h"

using namespace lumikado;

namespace {

// What a window shows and says: its title, its labels and buttons, its
// menus, and all a reader learns of it.
QStringList textsOf(QWidget &window)
{
    QStringList texts = {window.windowTitle()};
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QMenu *menu : window.findChildren<QMenu *>()) {
        texts << menu->title();
        for (const QAction *action : menu->actions())
            texts << action->text();
    }
    return texts << testing::textsUnder(&window);
}

QString said(const std::string &s) { return QString::fromStdString(s); }

// Everything the screen reader can be told about this screen.
QStringList readingsOf(const Screen &screen, const std::string &puzzleCode)
{
    QStringList texts = {said(statusReading(screen)),  said(placementsReading(screen)),
                         said(lookoutsReading(screen)), said(mirrorsReading(screen)),
                         said(crossReading(screen)),    said(lineReading(screen)),
                         said(cursorReading(screen)),   said(keysReading())};
    // Every notice, up to the first value past the last.
    for (int n = 0;; ++n) {
        const std::string notice = noticeAnnouncement(Notice(n), screen, puzzleCode);
        if (notice.empty())
            break;
        texts << said(notice);
    }
    for (Symbol c = symbol::personA; c <= symbol::last; ++c) {
        texts << said(selectionAnnouncement(c));
        for (auto kind : {Placement::Kind::placed, Placement::Kind::moved, Placement::Kind::removed})
            texts << said(placementAnnouncement({kind, c, {3, 4}}));
    }
    return texts;
}

// "text: U+…" for each text that keeps a character only Japanese uses.
QStringList untranslated(const QStringList &texts)
{
    QStringList found;
    for (const QString &text : texts)
        if (const char32_t c = testing::japaneseCharacter(text))
            found << QString("%1: U+%2").arg(text).arg(uint(c), 4, 16, QLatin1Char('0'));
    return found;
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void cleanup() { speak(sourceLanguage); }

    void theDesktopChooses_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("spoken");
        // As QLocale gives them for the environment in the row's name.
        QTest::newRow("LANG=en_US.UTF-8") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
        QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "ja";
        QTest::newRow("LANG=C.UTF-8") << QStringList{"C"} << "ja";
        QTest::newRow("LANGUAGE=en LANG=C.UTF-8") << QStringList{"en", "en-Latn-US", "en-US"} << "en";
        QTest::newRow("LANGUAGE=en_GB") << QStringList{"en-GB", "en-Latn-GB"} << "en";
        QTest::newRow("LANGUAGE=ja:en") << QStringList{"ja", "ja-Jpan-JP", "ja-JP", "en"} << "ja";
        QTest::newRow("LANGUAGE=fr:en") << QStringList{"fr", "fr-Latn-FR", "fr-FR", "en"} << "en";
        QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"de-DE", "de-Latn-DE", "de"} << "en";
        QTest::newRow("LANGUAGE=fr:de") << QStringList{"fr", "fr-Latn-FR", "de"} << "en";
        QTest::newRow("LANG=POSIX") << QStringList{"C"} << "ja";
        QTest::newRow("nothing") << QStringList{} << "ja";
    }
    void theDesktopChooses()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, spoken);
        QCOMPARE(toolkit::chooseLanguage(uiLanguages, sourceLanguage, {"en"}, "en"), spoken);
    }

    void theCataloguesAreBuiltIn()
    {
        QCOMPARE(spokenLanguages(), (QStringList{"ja", "en"}));
        toolkit::Translations translations(":/i18n", "lumikado", sourceLanguage);
        QVERIFY(translations.use("en"));
        QCOMPARE(QCoreApplication::translate("lumikado::MainWindow", "ルミカド"), QString("Lumikado"));
        QVERIFY(translations.use("ja"));
        QCOMPARE(QCoreApplication::translate("lumikado::MainWindow", "ルミカド"), QString("ルミカド"));
    }

    // A language asked for without a catalogue: the Japanese stand.
    void withoutACatalogueTheJapaneseStand()
    {
        toolkit::Translations translations(":/i18n", "lumikado", sourceLanguage);
        QVERIFY(translations.use("en"));
        QVERIFY(!translations.use("fr"));
        QCOMPARE(QCoreApplication::translate("lumikado::MainWindow", "ルミカド"), QString("ルミカド"));
    }

    // The whole game played through in English: every window, box, menu,
    // accessible text, announcement and reading.
    void nothingIsLeftInJapanese()
    {
        speak("en");
        QStringList texts;
        testing::MessageBoxWatcher boxes(
            [&texts] { texts << textsOf(*QApplication::activeModalWidget()); });
        MainWindow window(firstBuild,
                          testing::ScriptedRandom(testing::samplePuzzleDraws()).source());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto look = [&] {
            texts << textsOf(window) << readingsOf(window.play().now().screen, window.play().puzzleCode())
                  << QAccessible::queryAccessibleInterface(window.announcer())->text(QAccessible::Name);
        };
        look();
        window.makePuzzleAction()->trigger();  // every button shows
        window.symbolButton(7)->click();       // the persons are missing
        QTest::mouseClick(window.cell(cellIndex(4, 4)), Qt::LeftButton);  // a finish mark
        look();
        const Cell at[] = {{2, 2}, {3, 4}, {5, 6}, {7, 8}, {8, 1}};
        for (int k = 0; k < 5; ++k) {
            window.symbolButton(k)->click();
            QTest::mouseClick(window.cell(cellIndex(at[k])), Qt::LeftButton);
        }
        window.symbolButton(5)->click();
        QTest::mouseClick(window.cell(cellIndex(6, 6)), Qt::LeftButton);
        look();
        window.symbolButton(7)->click();  // finished: the lookouts show
        look();
        window.checkAction()->trigger();  // nobody placed
        look();
        window.symbolButton(0)->click();
        QTest::mouseClick(window.cell(cellIndex(1, 1)), Qt::LeftButton);
        window.checkAction()->trigger();  // wrong
        QTest::mouseClick(window.cell(cellIndex(2, 2)), Qt::LeftButton);
        window.checkAction()->trigger();  // still wrong: Ｂ to Ｅ are missing
        window.newPuzzleAction()->trigger();
        look();
        window.helpAction()->trigger();
        QVERIFY(window.helpWindow());
        texts << textsOf(*window.helpWindow());

        QCOMPARE(boxes.seen().size(), 5);
        for (const testing::SeenBox &box : boxes.seen())
            QCOMPARE(box.buttons, QStringList{"OK"});
        texts.removeAll(QString());
        QVERIFY(texts.size() > 400);
        const QStringList found = untranslated(texts);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
