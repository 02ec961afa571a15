// SPDX-License-Identifier: MIT
// The announcer with accessibility really active: on a display, with the
// AT-SPI bus up (CTest runs it through support/accessibility_session.sh).
#include <QtTest>

#include <QAccessible>

#include "toolkit/announcer.h"

using lumikado::toolkit::Announcer;

class TestAnnouncer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt's bridge asks the bus whether assistive technologies are on.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }

    void aSentenceIsANotificationShown()
    {
        QWidget window;
        auto *announcer = new Announcer(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface *said = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(said->role(), QAccessible::Notification);
        QVERIFY(announcer->isHidden());

        announcer->announce(QStringLiteral("Ａを置きました（横1，縦2）"));
        QVERIFY(announcer->isVisible());
        QCOMPARE(said->text(QAccessible::Name), QStringLiteral("Ａを置きました（横1，縦2）"));
        // Shown again for the next sentence, so that a reader hears it too.
        int shown = 0;
        struct Counter : QObject {
            int &n;
            explicit Counter(int &count) : n(count) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                n += e->type() == QEvent::Show;
                return false;
            }
        } counter(shown);
        announcer->installEventFilter(&counter);
        announcer->announce(QStringLiteral("盤の端です。"));
        QCOMPARE(shown, 1);
        QCOMPARE(said->text(QAccessible::Name), QStringLiteral("盤の端です。"));
        // Nothing to say, nothing shown.
        announcer->announce(QString());
        QCOMPARE(shown, 1);
        QCOMPARE(said->text(QAccessible::Name), QStringLiteral("盤の端です。"));
        // It stays out of sight and out of the way.
        QVERIFY(announcer->width() <= 1 && announcer->height() <= 1);
        QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
        QVERIFY(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
};

QTEST_MAIN(TestAnnouncer)
#include "test_announcer.moc"
