// SPDX-License-Identifier: MIT
// The whole window zooms by its keys and its menu: every control, font and
// the board grow together, the window stays on the screen, the player hears
// the new size, and stepping back brings every control to where it was.
// CTest runs this on screens of several sizes and scales; LUMIKADO_LARGEST_ZOOM
// says how far each one holds the window.
#include <QtTest>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "support/language.h"
#include "support/message_box_watcher.h"
#include "toolkit/announcer.h"
#include "toolkit/note.h"
#include "companions/help_window.h"
#include "companions/code_dialog.h"
#include "companions/rules_and_keys_window.h"
#include "window/main_window.h"
#include "companions/statistics_window.h"

using namespace lumikado;

namespace {

// The window's controls as they stand: their boxes and their fonts' sizes.
struct Layout {
    QHash<const QWidget *, QRect> boxes;
    QHash<const QWidget *, double> pointSizes;
    QSize client;
};

Layout lookOf(const MainWindow &window)
{
    Layout look;
    look.client = window.client()->size();
    for (const QWidget *w : window.client()->findChildren<QWidget *>())
        if (w->parentWidget() == window.client() && w != window.note() && w != window.sightLine() &&
            w != window.announcer())
            look.boxes.insert(w, w->geometry());
    for (const QWidget *w : window.findChildren<QWidget *>())
        if (w->testAttribute(Qt::WA_SetFont))
            look.pointSizes.insert(w, w->font().pointSizeF());
    look.pointSizes.insert(&window, window.font().pointSizeF());
    return look;
}

// What does not grow by `factor` from `base`: each edge within a pixel, each
// font within a hundredth of a point.
QStringList grownFaults(const Layout &base, const Layout &now, double factor)
{
    QStringList faults;
    for (auto it = base.boxes.cbegin(); it != base.boxes.cend(); ++it) {
        const QRect was = it.value();
        const QRect is = now.boxes.value(it.key());
        const auto off = [factor](int before, int after) { return qAbs(before * factor - after) > 1.5; };
        if (off(was.left(), is.left()) || off(was.top(), is.top()) || off(was.right() + 1, is.right() + 1) ||
            off(was.bottom() + 1, is.bottom() + 1))
            faults << QString("%1 \"%2\" at %3,%4 %5 x %6, from %7,%8 %9 x %10")
                          .arg(it.key()->metaObject()->className(), it.key()->accessibleName())
                          .arg(is.x()).arg(is.y()).arg(is.width()).arg(is.height())
                          .arg(was.x()).arg(was.y()).arg(was.width()).arg(was.height());
    }
    for (auto it = base.pointSizes.cbegin(); it != base.pointSizes.cend(); ++it)
        if (qAbs(it.value() * factor - now.pointSizes.value(it.key())) > 0.01)
            faults << QString("%1's font %2 pt, from %3 pt")
                          .arg(it.key()->metaObject()->className())
                          .arg(now.pointSizes.value(it.key()))
                          .arg(it.value());
    if (qAbs(base.client.width() * factor - now.client.width()) > 2)
        faults << QString("client %1 px wide, from %2").arg(now.client.width()).arg(base.client.width());
    return faults;
}

QString onScreenFault(const MainWindow &window)
{
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    // A window larger than the screen at its own size starts at its corner.
    if (frame.width() > available.width() || frame.height() > available.height())
        return frame.topLeft() == available.topLeft() && window.view().zoom == 100
                   ? QString()
                   : QString("the window at %1,%2, %3 %, is larger than the screen")
                         .arg(frame.x()).arg(frame.y()).arg(window.view().zoom);
    return available.contains(frame) ? QString()
                                     : QString("the window at %1,%2 %3 x %4 leaves the screen's %5 x %6")
                                           .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                           .arg(available.width()).arg(available.height());
}

QString zoomSaid(int percent)
{
    return testing::inLanguage("拡大率 %1%", "Zoom: %1%").arg(percent);
}

}  // namespace

class TestZoom : public QObject {
    Q_OBJECT

    int largest = qEnvironmentVariableIntValue("LUMIKADO_LARGEST_ZOOM");

    static void press(MainWindow &window, Qt::Key key)
    {
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(to, key, Qt::ControlModifier);
    }
    static QString heard(const MainWindow &window) { return window.announcer()->accessibleName(); }

private slots:
    void initTestCase_data() { testing::addLanguageColumn(); }
    void init() { testing::speakRowLanguage(); }
    void initTestCase()
    {
        QVERIFY(largest >= 100);
        qInfo("screen %d x %d, scale %s: zooms up to %d %%", QGuiApplication::primaryScreen()->size().width(),
              QGuiApplication::primaryScreen()->size().height(),
              qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", "1")), largest);
    }

    // The windows beside the main one follow its zoom: opened after it, and
    // open while it changes; each stays whole and on the screen.
    void theWindowsBesideFollowTheZoom()
    {
        if (largest < 125)
            QSKIP("the screen holds no larger window");
        testing::MessageBoxWatcher boxes;
        MainWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.helpAction()->trigger();
        window.howToPlayAction()->trigger();
        window.action(Command::statistics)->trigger();
        const QList<QWidget *> beside = {window.helpWindow(), window.rulesAndKeysWindow(), window.statisticsWindow()};
        QList<double> fonts;
        QList<int> widths;
        for (QWidget *w : beside) {
            QVERIFY(w && w->isVisible());
            fonts << w->findChild<QLabel *>()->font().pointSizeF();
            widths << w->width();
        }
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        for (int percent = 125; percent <= largest; percent += 25)
            window.action(Command::zoomIn)->trigger();
        const double factor = largest / 100.0;
        const QList<QWidget *> now = {window.helpWindow(), window.rulesAndKeysWindow(), window.statisticsWindow()};
        for (int i = 0; i < now.size(); ++i) {
            QWidget *w = now[i];
            QVERIFY2(w && w->isVisible(), qPrintable(QString::number(i)));
            QCOMPARE(w->findChild<QLabel *>()->font().pointSizeF(), fonts[i] * factor);
            QVERIFY2(std::abs(w->width() - widths[i] * factor) <= 2 + widths[i] * factor * 0.02,
                     qPrintable(QString("window %1: %2 wide, from %3").arg(i).arg(w->width()).arg(widths[i])));
            const QRect available = w->screen()->availableGeometry();
            if (w->width() <= available.width() && w->height() <= available.height())
                QVERIFY(available.contains(w->frameGeometry()));
        }
        // Closed and opened again at this zoom: the same size.
        window.rulesAndKeysWindow()->hide();
        window.howToPlayAction()->trigger();
        QCOMPARE(window.rulesAndKeysWindow()->findChild<QLabel *>()->font().pointSizeF(), fonts[1] * factor);

        // The code dialog too: at the zoom, and beside the main window where the screen has room.
        for (QWidget *w : now)
            w->hide();
        QFont dialogFont;
        QRect dialogFrame;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<CodeDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<CodeDialog *>(QApplication::activeModalWidget());
            dialogFont = dialog->findChild<QLabel *>()->font();
            dialogFrame = dialog->frameGeometry();
            dialog->reject();
        });
        window.openCodeAction()->trigger();
        QCOMPARE(dialogFont.pointSizeF(), QApplication::font().pointSizeF() * factor);
        const QRect available = window.screen()->availableGeometry();
        if (window.frameGeometry().right() + 8 + dialogFrame.width() < available.right())
            QVERIFY(!dialogFrame.intersects(window.frameGeometry()));
    }

    // Up by Ctrl++ step by step as far as the screen holds, then down by
    // Ctrl+− to the window's own size, then a step beyond each end.
    void theKeysZoomEverything()
    {
        testing::MessageBoxWatcher boxes;
        MainWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.newPuzzleAction()->trigger();
        const Layout base = lookOf(window);
        QVERIFY2(onScreenFault(window).isEmpty(), qPrintable(onScreenFault(window)));

        for (int percent = 125; percent <= largest; percent += 25) {
            press(window, Qt::Key_Plus);
            QCOMPARE(window.view().zoom, percent);
            QCOMPARE(heard(window), zoomSaid(percent));
            const QStringList faults = grownFaults(base, lookOf(window), percent / 100.0);
            QVERIFY2(faults.isEmpty(), qPrintable(QString("at %1 %: ").arg(percent) + faults.join('\n')));
            const QString off = onScreenFault(window);
            QVERIFY2(off.isEmpty(), qPrintable(off));
        }
        press(window, Qt::Key_Plus);
        QCOMPARE(window.view().zoom, largest);
        QCOMPARE(heard(window), testing::inLanguage("これ以上は拡大できません。", "The window cannot be made any larger."));
        // Its note, like any, stays in its strip and covers nothing.
        QVERIFY(window.note()->isVisible());
        QVERIFY(window.noteStrip().contains(window.note()->geometry()));
        for (const QWidget *w : lookOf(window).boxes.keys())
            QVERIFY2(!w->isVisible() || !w->geometry().intersects(window.note()->geometry()),
                     qPrintable(w->accessibleName()));

        for (int percent = largest - 25; percent >= 100; percent -= 25) {
            press(window, Qt::Key_Minus);
            QCOMPARE(heard(window), zoomSaid(percent));
        }
        press(window, Qt::Key_Minus);
        QCOMPARE(window.view().zoom, 100);
        QCOMPARE(heard(window), testing::inLanguage("これ以上は縮小できません。", "The window cannot be made any smaller."));
        // Back where they were, to the pixel: the steps do not drift.
        const Layout back = lookOf(window);
        QCOMPARE(back.boxes, base.boxes);
        QCOMPARE(back.pointSizes, base.pointSizes);
        QCOMPARE(back.client, base.client);
    }

    // The View menu does what the keys do, and Ctrl+0 goes back in one step.
    void theMenuZoomsAndCtrl0GoesBack()
    {
        MainWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const Layout base = lookOf(window);
        QMenu *view = window.menuBar()->actions()[3]->menu();
        view->actions()[0]->trigger();
        QCOMPARE(window.view().zoom, largest > 100 ? 125 : 100);
        if (largest > 100) {
            QCOMPARE(heard(window), zoomSaid(125));
            // The menus grow with the rest.
            QCOMPARE(view->font().pointSizeF(), base.pointSizes.value(view) * 1.25);
        }
        view->actions()[1]->trigger();
        QCOMPARE(window.view().zoom, 100);
        for (int percent = 125; percent <= largest; percent += 25)
            press(window, Qt::Key_Plus);
        press(window, Qt::Key_0);
        QCOMPARE(window.view().zoom, 100);
        QCOMPARE(heard(window), zoomSaid(100));
        QCOMPARE(lookOf(window).boxes, base.boxes);
        view->actions()[2]->trigger();
        QCOMPARE(heard(window), zoomSaid(100));
    }

    // The zoom is kept with the run and comes back with it.
    void theZoomIsKept()
    {
        if (largest == 100)
            QSKIP("this screen holds the window at its own size only");
        QTemporaryDir home;
        {
            MainWindow window(firstBuild, {}, std::make_unique<Keeper>(home.path() + "/lumikado"));
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            press(window, Qt::Key_Plus);
            QCOMPARE(window.view().zoom, 125);
        }
        MainWindow again(firstBuild, {}, std::make_unique<Keeper>(home.path() + "/lumikado"));
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.view().zoom, 125);
        MainWindow fresh;
        QCOMPARE(again.cell(11)->width(), qRound(fresh.cell(11)->width() * 1.25));
        QVERIFY(onScreenFault(again).isEmpty());
    }
};

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
