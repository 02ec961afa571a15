// SPDX-License-Identifier: MIT
// The looks against a stand-in for the desktop's portal on the test's own
// session bus: the portal's colour scheme and contrast followed, live; no
// portal leaving the classic pixels as they are; and, read from the grabbed
// window, every pair of neighbouring parts 3 : 1 and every text 4.5 : 1 in
// high contrast, and each state a player must see apart in grey in every look.
#include <QtTest>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPushButton>

#include <cmath>

#include "support/scripted_random.h"
#include "toolkit/palette.h"
#include "window/main_window.h"

using namespace lumikado;
using testing::ScriptedRandom;

namespace {

const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settings = QStringLiteral("org.freedesktop.portal.Settings");

// The portal's Settings, as much of it as a program reads: Read and
// SettingChanged, for the appearance group. On a connection of its own,
// so that the game's questions go through the bus.
class PortalStandIn final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    PortalStandIn() : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal")))
    {
        m_bus.registerObject(portalPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        m_bus.registerService(portalName);
    }
    ~PortalStandIn() override
    {
        m_bus.unregisterService(portalName);
        m_bus.unregisterObject(portalPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }
    uint colourScheme = 0;
    uint contrast = 0;

    // What a desktop does when its style changes.
    void change(const QString &key, uint value)
    {
        (key == "contrast" ? contrast : colourScheme) = value;
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, settings, QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << key
               << QVariant::fromValue(QDBusVariant(QVariant::fromValue(value)));
        m_bus.send(signal);
    }

public slots:
    // The value wrapped twice, as the portal has long answered.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group != "org.freedesktop.appearance")
            return QDBusVariant(QVariant());
        const uint value = key == "contrast" ? contrast : colourScheme;
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(value))));
    }

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    QDBusConnection m_bus;
};

struct Game {
    explicit Game(toolkit::DesktopStyle *style = nullptr)
        : random(testing::samplePuzzleDraws()), window(firstBuild, random.source())
    {
        if (style)
            window.followDesktop(*style);
        window.show();
        ok = QTest::qWaitForWindowExposed(&window);
    }
    QImage grab() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    ScriptedRandom random;
    MainWindow window;
    bool ok;
};

double luminance(QColor c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of the grabbed window at a point of `widget`, in its own pixels.
QColor at(const QImage &image, const QWidget &widget, QPoint p, const QWidget &window)
{
    const QPoint in = widget.mapTo(&window, p) * image.devicePixelRatio();
    return image.pixelColor(in);
}

}  // namespace

Q_DECLARE_METATYPE(lumikado::Look)

class TestLooks : public QObject {
    Q_OBJECT

private slots:
    // Where no portal answers, the window is the classic one, pixel for
    // pixel, and asking cost the start no wait.
    void noPortalLeavesTheClassicLook()
    {
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(portalName));
        Game plain;
        QVERIFY(plain.ok);
        const QImage classic = plain.grab();
        QElapsedTimer asked;
        asked.start();
        toolkit::DesktopStyle style(QDBusConnection::sessionBus());
        style.awaitAnswers(5000);
        QVERIFY2(asked.elapsed() < 200, qPrintable(QString::number(asked.elapsed())));
        Game following(&style);
        QVERIFY(following.ok);
        QCOMPARE(following.grab(), classic);
        // And the classic look is the text-mode palette the game was drawn in.
        const QWidget &w = plain.window;
        const int side = plain.window.cell(cellIndex(5, 5))->width();
        QCOMPARE(at(classic, *plain.window.client(), {2, 2}, w), qColour(Colour::green));
        QCOMPARE(at(classic, *plain.window.cell(cellIndex(5, 5)), {side / 2, 2}, w), qColour(Colour::lightCyan));
        QCOMPARE(at(classic, *plain.window.cell(cellIndex(0, 5)), {side / 2, 2}, w), qColour(Colour::lightMagenta));
        QCOMPARE(at(classic, *plain.window.statusLine(), {1, 1}, w), qColour(Colour::blue));
    }

    // A dark desktop, then a light one, then high contrast, each change
    // applied within a second.
    void theDesktopsStyleIsFollowedLive()
    {
        PortalStandIn portal;
        portal.colourScheme = 1;
        toolkit::DesktopStyle style(QDBusConnection::sessionBus());
        style.awaitAnswers(2000);
        QVERIFY(style.asked().dark);
        Game g(&style);
        QVERIFY(g.ok);
        QWidget &client = *g.window.client();
        const auto ground = [&] { return at(g.grab(), client, {2, 2}, g.window); };
        QCOMPARE(ground(), colourOf(ShownLook::dark, Part::client));
        QVERIFY(luminance(ground()) < 0.05);
        portal.change("color-scheme", 0);
        QTRY_COMPARE_WITH_TIMEOUT(ground(), colourOf(ShownLook::classic, Part::client), 1000);
        portal.change("contrast", 1);
        QTRY_COMPARE_WITH_TIMEOUT(ground(), colourOf(ShownLook::highContrast, Part::client), 1000);
        // A look chosen is the player's, whatever the desktop says next.
        g.window.lookAction(Look::dark)->trigger();
        QCOMPARE(ground(), colourOf(ShownLook::dark, Part::client));
        portal.change("contrast", 0);
        QTest::qWait(300);
        QCOMPARE(ground(), colourOf(ShownLook::dark, Part::client));
        // The menus, as the standard controls, go dark with it.
        const auto menuGround = [&] { return at(g.grab(), *g.window.menuBar(), {g.window.menuBar()->width() - 3, 3}, g.window); };
        QVERIFY2(luminance(menuGround()) < 0.1, qPrintable(menuGround().name()));
        g.window.lookAction(Look::followDesktop)->trigger();
        QCOMPARE(ground(), colourOf(ShownLook::classic, Part::client));
        QVERIFY(luminance(menuGround()) > 0.5);
    }

    void eachLookSetsItsPartsApart_data()
    {
        QTest::addColumn<Look>("look");
        QTest::newRow("classic") << Look::classic;
        QTest::newRow("dark") << Look::dark;
        QTest::newRow("high contrast") << Look::highContrast;
    }
    void eachLookSetsItsPartsApart()
    {
        QFETCH(Look, look);
        Game g;
        QVERIFY(g.ok);
        g.window.lookAction(look)->trigger();
        g.window.newPuzzleAction()->trigger();
        // A square and a lookout with every note; the first side button
        // selected, the keyboard on the second.
        BoardCell &square = *g.window.cell(cellIndex(4, 4));
        BoardCell &plainSquare = *g.window.cell(cellIndex(5, 5));
        BoardCell &lookout = *g.window.cell(cellIndex(0, 4));
        BoardCell &plainLookout = *g.window.cell(cellIndex(0, 5));
        square.setContent(QString(), QString());
        plainSquare.setContent(QString(), QString());
        square.setNotes(true, true);
        lookout.setNotes(false, true);
        g.window.symbolButton(1)->setFocus(Qt::TabFocusReason);
        QTest::qWait(50);
        const QImage image = g.grab();
        const QWidget &w = g.window;
        const int side = square.width();
        const QColor squareGround = at(image, plainSquare, {side / 2, side / 2}, w);
        const QColor lookoutGround = at(image, plainLookout, {side / 2, side / 2}, w);
        const int dash = std::max(2, side / 16);
        const QColor squareFrame = at(image, square, {dash, dash / 2}, w);
        const QColor lookoutFrame = at(image, lookout, {dash, dash / 2}, w);
        // The mark's dot, in the middle.
        const QColor mark = at(image, square, {side / 2, side / 2}, w);
        const QColor client = at(image, *g.window.client(), {2, 2}, w);
        const QColor ruler = colourOf(shownLook(), Part::rulerGround);
        QCOMPARE(squareGround, colourOf(shownLook(), Part::square));
        QCOMPARE(lookoutGround, colourOf(shownLook(), Part::lookout));
        // The cues by the side buttons, on the client's ground.
        const QColor selected = colourOf(shownLook(), Part::selectedFrame);
        const QColor ring = colourOf(shownLook(), Part::keyboardRing);
        struct Pair {
            const char *what;
            QColor a, b;
        };
        // What a player must tell apart: in grey, each stands out.
        const std::vector<Pair> states = {
            {"framed square", squareFrame, squareGround}, {"framed lookout", lookoutFrame, lookoutGround},
            {"marked square", mark, squareGround},        {"selected button", selected, client},
            {"keyboard's button", ring, client},
            {"line of sight", colourOf(shownLook(), Part::lineOuter), squareGround},
        };
        for (const Pair &p : states)
            QVERIFY2(contrast(p.a, p.b) >= 2.0,
                     qPrintable(QString("%1: %2").arg(p.what).arg(contrast(p.a, p.b))));
        if (look != Look::highContrast)
            return;
        std::vector<Pair> pairs = states;
        pairs.push_back({"square and lookout", squareGround, lookoutGround});
        pairs.push_back({"lookout and ruler", lookoutGround, ruler});
        pairs.push_back({"side label and ground", colourOf(shownLook(), Part::sideLabel), client});
        for (const Pair &p : pairs)
            QVERIFY2(contrast(p.a, p.b) >= 3.0, qPrintable(QString("%1: %2").arg(p.what).arg(contrast(p.a, p.b))));
        const std::vector<Pair> texts = {
            {"status line", colourOf(shownLook(), Part::statusText), colourOf(shownLook(), Part::statusGround)},
            {"ruler", colourOf(shownLook(), Part::rulerText), ruler},
            {"square", colourOf(shownLook(), Part::squareText), squareGround},
            {"lookout", colourOf(shownLook(), Part::lookoutText), lookoutGround},
            {"side label", colourOf(shownLook(), Part::sideLabelText), colourOf(shownLook(), Part::sideLabel)},
            {"windows beside", colourOf(shownLook(), Part::companionText), colourOf(shownLook(), Part::companionGround)},
        };
        for (const Pair &p : texts)
            QVERIFY2(contrast(p.a, p.b) >= 4.5, qPrintable(QString("%1: %2").arg(p.what).arg(contrast(p.a, p.b))));
    }
};

QTEST_MAIN(TestLooks)
#include "test_looks.moc"
