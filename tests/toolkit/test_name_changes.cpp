// SPDX-License-Identifier: MIT
// Name changes told to a screen reader: the one with the keyboard at once,
// the others one at a time. With accessibility really active (CTest runs it
// through support/accessibility_session.sh).
#include <QtTest>

#include <QAccessible>
#include <QHBoxLayout>
#include <QPushButton>

#include "toolkit/name_changes.h"

using lumikado::toolkit::NameChanges;

namespace {

// The objects whose name changes were told, in order, and when.
QList<QObject *> &told()
{
    static QList<QObject *> list;
    return list;
}
QList<qint64> &toldAt()
{
    static QList<qint64> list;
    return list;
}
QElapsedTimer &sinceStart()
{
    static QElapsedTimer timer;
    return timer;
}

void record(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::NameChanged)
        return;
    told() << event->object();
    toldAt() << sinceStart().elapsed();
}

}  // namespace

class TestNameChanges : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        lumikado::toolkit::NameChanges::watch(record);
        sinceStart().start();
    }

    void theKeyboardsObjectIsToldAtOnceTheOthersInTurn()
    {
        QWidget window;
        auto *focused = new QPushButton("focused", &window);
        auto *first = new QPushButton("first", &window);
        auto *second = new QPushButton("second", &window);
        new QHBoxLayout(&window);
        for (QWidget *w : {focused, first, second})
            window.layout()->addWidget(w);
        window.show();
        // No window manager gives it the keyboard here.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);
        told().clear();
        toldAt().clear();

        NameChanges &changes = NameChanges::instance();
        changes.changed(first);
        changes.changed(second);
        changes.changed(first);  // told once
        changes.changed(focused);
        QCOMPARE(told(), QList<QObject *>{focused});
        QTRY_COMPARE(told(), (QList<QObject *>{focused, first, second}));
        QVERIFY2(toldAt()[2] - toldAt()[1] >= NameChanges::pace - 1,
                 qPrintable(QString("%1 ms apart").arg(toldAt()[2] - toldAt()[1])));
        QTest::qWait(3 * NameChanges::pace);
        QCOMPARE(told().size(), 3);
    }

    void aChangeWaitingIsToldBeforeTheKeyboardComes()
    {
        QWidget window;
        auto *a = new QPushButton("a", &window);
        auto *b = new QPushButton("b", &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        told().clear();
        toldAt().clear();

        NameChanges &changes = NameChanges::instance();
        changes.changed(a);
        changes.changed(b);
        changes.tellNow(b);
        QCOMPARE(told(), QList<QObject *>{b});
        changes.tellNow(b);  // nothing more to tell
        QCOMPARE(told(), QList<QObject *>{b});
        QTRY_COMPARE(told(), (QList<QObject *>{b, a}));
        QTest::qWait(3 * NameChanges::pace);
        QCOMPARE(told().size(), 2);
    }

    // A window being opened goes first, however long the desktop takes to
    // activate it.
    void theOpeningWindowIsWaitedFor()
    {
        QWidget a, b;
        QWidget box;
        told().clear();
        toldAt().clear();
        NameChanges &changes = NameChanges::instance();
        changes.changed(&a);
        changes.holdUntilActive(box);
        changes.changed(&b);  // waits too
        QTest::qWait(4 * NameChanges::pace);  // the loop runs, the box not yet shown
        QCOMPARE(told().size(), 0);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        const qint64 active = sinceStart().elapsed();
        // Their turn comes a whole pace after the box is active, not at once.
        QTRY_COMPARE(told(), (QList<QObject *>{&a, &b}));
        QVERIFY(toldAt()[0] - active >= NameChanges::pace - 2);
    }

    // A window the desktop never activates holds them a while only.
    void aWindowNeverActiveHoldsThemAWhile()
    {
        QWidget a;
        QWidget box;
        told().clear();
        NameChanges &changes = NameChanges::instance();
        changes.changed(&a);
        changes.holdUntilActive(box);
        QTest::qWait(NameChanges::longestHold / 2);
        QCOMPARE(told().size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(told(), QList<QObject *>{&a}, 2 * NameChanges::longestHold);
    }

    // A widget gone before its turn is skipped.
    void aWidgetGoneIsNotTold()
    {
        auto *gone = new QWidget;
        QWidget kept;
        told().clear();
        toldAt().clear();
        NameChanges::instance().changed(gone);
        NameChanges::instance().changed(&kept);
        delete gone;
        QTRY_COMPARE(told(), QList<QObject *>{&kept});
    }
};

QTEST_MAIN(TestNameChanges)
#include "test_name_changes.moc"
