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
#include <map>

#include "support/scripted_random.h"
#include "toolkit/palette.h"
#include "window/main_window.h"
#include "window/side_cues.h"
#include "window/sight_line.h"
#include "window/board_cell.h"
#include "companions/statistics_window.h"
#include "toolkit/note.h"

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

// What a widget shows in the grabbed image: its ground, the colour most of
// its pixels have, and its ink, the pixel that stands out most from it
// (the core of a glyph's stroke, or of a frame's line).
struct Drawn {
    QColor ink, ground;
};
Drawn drawnIn(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    const QRect within = area.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            ++counts[image.pixel(x, y)];
    Drawn d;
    int most = 0;
    for (const auto &[rgb, n] : counts)
        if (n > most) {
            most = n;
            d.ground = QColor(rgb);
        }
    d.ink = d.ground;
    for (const auto &[rgb, n] : counts)
        if (contrast(QColor(rgb), d.ground) > contrast(d.ink, d.ground))
            d.ink = QColor(rgb);
    return d;
}
Drawn drawn(const QImage &image, const QWidget &widget, const QWidget &window)
{
    const double ratio = image.devicePixelRatio();
    const QRect area(widget.mapTo(&window, QPoint(0, 0)) * ratio, widget.size() * ratio);
    return drawnIn(image, area);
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
        // A person on a square, so that its side row says where; the
        // lookouts say whom they see.
        QTest::mouseClick(g.window.symbolButton(0), Qt::LeftButton);
        BoardCell &person = *g.window.cell(cellIndex(6, 6));
        QTest::mouseClick(&person, Qt::LeftButton);
        QVERIFY(!person.text().isEmpty());
        BoardCell *seeing = nullptr;
        for (int y = 1; y <= 8 && !seeing; ++y)
            if (y != 4 && y != 5 && !g.window.cell(cellIndex(0, y))->text().isEmpty())
                seeing = g.window.cell(cellIndex(0, y));
        QVERIFY(seeing);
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
        const Drawn ruler = drawn(image, *g.window.rowNumber(0), w);
        const Drawn status = drawn(image, *g.window.statusLine(), w);
        const Drawn sideLabel = drawn(image, *g.window.placedColumn(0), w);
        const Drawn letter = drawn(image, person, w);
        const Drawn seen = drawn(image, *seeing, w);
        QCOMPARE(squareGround, colourOf(shownLook(), Part::square));
        QCOMPARE(lookoutGround, colourOf(shownLook(), Part::lookout));
        // The cues by the side buttons, on the client's ground: the line
        // along the top of each, read from the picture.
        const double ratio = image.devicePixelRatio();
        const auto edgeOf = [&](QRect r) {
            const QPoint topLeft = g.window.client()->mapTo(&w, r.topLeft()) * ratio;
            const int pen = int(std::ceil(SideCues::penWidth * ratio));
            return drawnIn(image, QRect(topLeft - QPoint(0, pen), QSize(int(r.width() * ratio), 2 * pen + 1))).ink;
        };
        QVERIFY(!g.window.sideCues()->selectedFrame().isEmpty() && !g.window.sideCues()->focusRing().isEmpty());
        const QColor selected = edgeOf(g.window.sideCues()->selectedFrame());
        const QColor ring = edgeOf(g.window.sideCues()->focusRing());
        // The drawn line of sight: of the pixels it changed, the one that
        // stands out most from the squares.
        g.window.sightLine()->setPoints(
            QPolygon({plainSquare.geometry().center(), g.window.cell(cellIndex(7, 5))->geometry().center()}), 0);
        QTest::qWait(50);
        const QImage lined = g.grab();
        g.window.sightLine()->setPoints({}, 0);
        QCOMPARE(lined.size(), image.size());
        QColor line = squareGround;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QColor c = lined.pixelColor(x, y);
                    lined.pixel(x, y) != image.pixel(x, y) && contrast(c, squareGround) > contrast(line, squareGround))
                    line = c;
        struct Pair {
            const char *what;
            QColor a, b;
        };
        // What a player must tell apart: in grey, each stands out.
        const std::vector<Pair> states = {
            {"framed square", squareFrame, squareGround}, {"framed lookout", lookoutFrame, lookoutGround},
            {"marked square", mark, squareGround},        {"selected button", selected, client},
            {"keyboard's button", ring, client},          {"line of sight", line, squareGround},
        };
        for (const Pair &p : states)
            QVERIFY2(contrast(p.a, p.b) >= 2.0,
                     qPrintable(QString("%1: %2 on %3, %4").arg(p.what, p.a.name(), p.b.name()).arg(contrast(p.a, p.b))));
        if (look != Look::highContrast)
            return;
        std::vector<Pair> pairs = states;
        pairs.push_back({"square and lookout", squareGround, lookoutGround});
        pairs.push_back({"lookout and ruler", lookoutGround, ruler.ground});
        pairs.push_back({"side label and ground", sideLabel.ground, client});
        for (const Pair &p : pairs)
            QVERIFY2(contrast(p.a, p.b) >= 3.0,
                     qPrintable(QString("%1: %2 on %3, %4").arg(p.what, p.a.name(), p.b.name()).arg(contrast(p.a, p.b))));
        // The texts, each read where it is drawn; the windows beside and the
        // note in their own pictures.
        g.window.action(Command::statistics)->trigger();
        QVERIFY(g.window.statisticsWindow() && QTest::qWaitForWindowExposed(g.window.statisticsWindow()));
        const QImage beside = g.window.statisticsWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const Drawn companion = drawn(beside, *g.window.statisticsWindow()->lines().front(), *g.window.statisticsWindow());
        g.window.statisticsWindow()->close();
        g.window.action(Command::copyResult)->trigger();  // refused, in a note
        QVERIFY(g.window.note()->isVisible());
        const Drawn note = drawn(g.grab(), *g.window.note(), w);
        const std::vector<Pair> texts = {
            {"status line", status.ink, status.ground},     {"ruler", ruler.ink, ruler.ground},
            {"square", letter.ink, letter.ground},          {"lookout", seen.ink, seen.ground},
            {"side label", sideLabel.ink, sideLabel.ground}, {"windows beside", companion.ink, companion.ground},
            {"note", note.ink, note.ground},
        };
        for (const Pair &p : texts)
            QVERIFY2(contrast(p.a, p.b) >= 4.5,
                     qPrintable(QString("%1: %2 on %3, %4").arg(p.what, p.a.name(), p.b.name()).arg(contrast(p.a, p.b))));
        // Each as the look's table has it: what is read is what is drawn.
        QCOMPARE(status.ground, colourOf(shownLook(), Part::statusGround));
        QCOMPARE(ruler.ground, colourOf(shownLook(), Part::rulerGround));
        QCOMPARE(note.ground, colourOf(shownLook(), Part::noteGround));
    }
};

QTEST_MAIN(TestLooks)
#include "test_looks.moc"
