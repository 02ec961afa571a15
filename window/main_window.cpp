// SPDX-License-Identifier: MIT
#include "window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

#include "companions/code_dialog.h"
#include "companions/explanation_window.h"
#include "companions/help_window.h"
#include "companions/looks.h"
#include "companions/message_box.h"
#include "companions/rules_and_keys_window.h"
#include "companions/statistics_window.h"
#include "companions/techniques_window.h"
#include "game/presentation/lessons.h"
#include "game/words/accessible_texts.h"
#include "game/words/box_texts.h"
#include "game/words/number_text.h"
#include "game/words/statistics_texts.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "toolkit/menu_access.h"
#include "toolkit/name_changes.h"
#include "toolkit/on_screen.h"
#include "toolkit/palette.h"
#include "toolkit/zoom.h"
#include "window/design.h"
#include "window/key_decoder.h"

namespace lumikado {

using toolkit::qText;

namespace {

constexpr int rulerCount = squaresPerSide;
// A cell's size plus a one-pixel gap; fractional.
constexpr double columnPitch = design::cell0.width + 1;
constexpr double rowPitch = design::cell0.height + 1;
// Kept below the lowest control so that none of them touches the window edge.
constexpr double bottomMargin = 120 / toolkit::twipsPerPixel;

}  // namespace

MainWindow::MainWindow(Build build, RandomSource random, std::unique_ptr<Keeper> keeper, ActiveClock clock,
                       Calendar calendar)
    : m_build(build),
      m_calendar(std::move(calendar)),
      m_activeTime(new toolkit::ActiveTime(*this)),
      m_play(random ? std::move(random) : clockSeededRandom(),
             clock ? std::move(clock) : ActiveClock([this] { return m_activeTime->ms(); })),
      m_keeper(std::move(keeper)),
      m_client(new QWidget(this)),
      m_columnHeading(new QLabel(m_client)),
      m_rowHeading(new QLabel(m_client)),
      m_statusLine(new QLabel(m_client)),
      m_levelLabel(new QLabel(m_client)),
      m_symbolButtons(new QPushButton(m_client), design::symbolButton0, sideRows),
      m_placedColumns(new QLabel(m_client), design::placedColumn0, sideRows),
      m_placedRows(new QLabel(m_client), design::placedRow0, sideRows),
      m_rowNumbers(new QLabel(m_client), design::rowNumber0, rulerCount),
      m_columnNumbers(new QLabel(m_client), design::columnNumber0, rulerCount),
      m_announcer(new toolkit::Announcer(m_client)),
      m_note(new toolkit::Note(m_client)),
      m_sightLine(new SightLine(m_client)),
      m_sideCues(new SideCues(*m_client))
{
    setObjectName(QStringLiteral("MainWindow"));
    toolkit::describeMenusToReaders(qText(opensMenuName()));
    setCentralWidget(m_client);
    buildControls();
    paintParts();
    buildMenus();
    sizeToContent();
    if (m_keeper)
        m_startNews = m_keeper->bringBack(m_play);
    // A zoom kept from a larger screen comes down to what this one holds.
    m_play.setZoomRoom(zoomRoom());
    render(m_play.now().screen, false);
    m_focusFollowed = connect(qApp, &QApplication::focusChanged, this, [this] { drawSideCues(); });
}

void MainWindow::drawSideCues()
{
    QWidget *focused = nullptr;
    for (int k = 0; k < sideRows; ++k)
        if (m_symbolButtons[k]->hasFocus())
            focused = m_symbolButtons[k];
    m_sideCues->setCues(m_highlightedRow ? m_symbolButtons[*m_highlightedRow] : nullptr, focused);
}

void MainWindow::tellHowItStarted(bool codeFollows)
{
    StartNews news = m_startNews;
    news.resumed = news.resumed && !codeFollows;
    news.puzzleFollows = codeFollows;
    if (const std::string sentence = startSentence(news, state()); !sentence.empty()) {
        present(m_play.telling(sentence));
        if (!isActiveWindow())
            m_toSayWhenActive = qText(sentence);
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_toSayWhenActive.isEmpty())
        m_announcer->announce(std::exchange(m_toSayWhenActive, QString()));
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange)
        windClock();
}

void MainWindow::keep(Presentation &p)
{
    if (!m_keeper || m_keeper->keep(m_play) != Keeper::Kept::failedFirst)
        return;
    p.sentence = alsoSaying(p.sentence, cannotSaveSentence());
    p.note = alsoSaying(p.note, cannotSaveSentence());
    p.noteWhere = Presentation::Where::menuBar;
}

// The children go after the window's own members: a focus change while
// they go must not reach the side column's cues.
MainWindow::~MainWindow() { disconnect(m_focusFollowed); }

void MainWindow::buildControls()
{
    using namespace toolkit;
    setWindowTitle(tr("ルミカド"));
    // The menu bar's; every control sets its own.
    setTextFont(*this, design::windowFontSize);

    for (QLabel *heading : {m_columnHeading, m_rowHeading})
        makePlain(*heading);
    place(*m_columnHeading, design::columnHeading);
    place(*m_rowHeading, design::rowHeading);
    setGothicFont(*m_columnHeading, design::headingFontSize);
    setGothicFont(*m_rowHeading, design::headingFontSize);
    //: The heading over the column where each symbol stands: one letter fits, after a blank.
    m_columnHeading->setText(tr("横"));
    //: The heading over the row where each symbol stands: one letter fits, after a blank.
    m_rowHeading->setText(tr("縦"));

    makePlain(*m_statusLine);
    place(*m_statusLine, design::statusLine);
    setTextFace(*m_statusLine);

    makePlain(*m_levelLabel);
    place(*m_levelLabel, design::levelLabel);
    setTextFace(*m_levelLabel);

    buildSideColumn();
    buildRulers();
    buildBoard();

    // A box goes first: Ctrl+M shows the mirror buttons and empties the side
    // labels behind its box, and a reader told of each at once heard the box
    // late, or not at all, on a busy machine.
    toolkit::NameChanges &changes = toolkit::NameChanges::instance();
    changes.holdWithTheRest(*m_statusLine);
    changes.holdWithTheRest(*m_levelLabel);
    // Its tooltip says what solving the puzzle takes, worked out when asked.
    m_levelLabel->installEventFilter(this);
    for (int k = 0; k < sideRows; ++k)
        for (QWidget *w : std::initializer_list<QWidget *>{m_symbolButtons[k], m_placedColumns[k], m_placedRows[k]})
            changes.holdWithTheRest(*w);
    for (int i = 0; i < rulerCount; ++i)
        for (QWidget *w : std::initializer_list<QWidget *>{m_rowNumbers[i], m_columnNumbers[i]})
            changes.holdWithTheRest(*w);
}

void MainWindow::buildSideColumn()
{
    using namespace toolkit;
    QPushButton &button0 = *m_symbolButtons[0];
    setGothicFont(button0, design::sideFontSize);
    for (QLabel *label : {m_placedColumns[0], m_placedRows[0]}) {
        makePlain(*label);
        setGothicFont(*label, design::sideFontSize);
        label->clear();
    }

    for (int i = 1; i < sideRows; ++i) {
        m_symbolButtons.create(i);
        m_symbolButtons.move(i, m_symbolButtons.box(0).left,
                             m_symbolButtons.box(0).top + i * m_build.sidePitch);
        for (auto *array : {&m_placedColumns, &m_placedRows}) {
            QLabel *label = array->create(i);
            array->move(i, array->box(0).left, array->box(0).top + i * m_build.sidePitch);
            label->clear();
        }
    }

    for (int k = 0; k < sideRows; ++k) {
        QPushButton *button = m_symbolButtons[k];
        // A click leaves the keyboard on the board, where the next key acts;
        // Tab still stops at each button.
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this,
                [this, k, button] { perform(input::SideButton{k}, !button->hasFocus()); });
    }
}

void MainWindow::buildRulers()
{
    using namespace toolkit;
    for (QLabel *ruler : {m_rowNumbers[0], m_columnNumbers[0]}) {
        makePlain(*ruler);
        setGothicFont(*ruler, design::rulerFontSize);
        ruler->setText(qText(withLeadingBlank(1)));
    }
    for (int i = 1; i < rulerCount; ++i) {
        m_rowNumbers.create(i)->setText(qText(withLeadingBlank(i + 1)));
        m_rowNumbers.move(i, m_rowNumbers.box(0).left, m_rowNumbers.box(0).top - i * rowPitch);
        m_rowNumbers[i]->show();
        m_columnNumbers.create(i)->setText(qText(withLeadingBlank(i + 1)));
        m_columnNumbers.move(i, m_columnNumbers.box(0).left + i * columnPitch,
                             m_columnNumbers.box(0).top);
        m_columnNumbers[i]->show();
    }
}

void MainWindow::buildBoard()
{
    using namespace toolkit;
    for (int x = 0; x < gridSize; ++x) {
        for (int y = 0; y < gridSize; ++y) {
            if (isCorner(x, y))
                continue;
            const int index = cellIndex(x, y);
            auto *cell = new BoardCell(m_client);
            cell->setLookout(!isInterior(x, y));
            m_cells[static_cast<std::size_t>(index)] = cell;
            makePlain(*cell);
            setGothicFont(*cell, design::cellFontSize);
            Box box = design::cell0;
            box.left += x * columnPitch;
            box.top -= y * rowPitch;
            place(*cell, box);
            cell->setFocusPolicy(Qt::NoFocus);
            cell->onMouseDown([this, index](Press press) { perform(input::CellPress{index, press}); });
            cell->onKey([this](const QKeyEvent &event) {
                const std::optional<Input> input = inputOf(event, KeysAct::onBoard);
                if (input)
                    perform(*input);
                return input.has_value();
            });
            cell->onHover([this, index](bool over) { perform(input::Hover{over ? index : -1}); });
            // The keyboard's cursor shows as soon as the keyboard is on the board.
            cell->onTabbedTo([this] { perform(input::KeyboardArrived{}); });
        }
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_levelLabel && event->type() == QEvent::ToolTip)
        m_levelLabel->setToolTip(qText(m_play.makeup()));
    // The board's keys, typed with the keyboard on a side button, act on the
    // board, and the keyboard goes there; Space and Enter press the button.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        m_symbolButtons.indexOf(static_cast<QWidget *>(watched)) >= 0) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        const bool pressesTheButton =
            key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if (const std::optional<Input> input = inputOf(key, KeysAct::onBoard); input && !pressesTheButton) {
            perform(*input, true);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::doItself(Command command)
{
    switch (command) {
    case Command::openCode: askForCode(); return;
    case Command::quit: quit(); return;
    case Command::howToPlay: showHowToPlay(); return;
    case Command::rulesAndKeys: showRulesAndKeys(); return;
    case Command::techniques: showTechniques(); return;
    case Command::puzzleOfTheDay: perform(input::DailyChosen{today()}); return;
    case Command::about: showAbout(); return;
    case Command::statistics: showStatistics(); return;
    case Command::openMenus: menuBar()->setActiveAction(menuBar()->actions().constFirst()); return;
    // Closes a companion window; it never reaches this one.
    case Command::closeWindow: return;
    // The game's: the table says so, and perform() hands them on.
    case Command::newPuzzle:
    case Command::startMaking:
    case Command::stopMaking:
    case Command::copyCode:
    case Command::copyResult:
    case Command::check:
    case Command::hint:
    case Command::showSolution:
    case Command::restart:
    case Command::undo:
    case Command::redo:
    case Command::undoMistakes:
    case Command::explain:
    case Command::zoomIn:
    case Command::zoomOut:
    case Command::zoomNormal:
    case Command::showClock: return;
    }
}

void MainWindow::perform(const Input &input, bool toTheBoard)
{
    if (const auto *chosen = std::get_if<input::CommandChosen>(&input)) {
        if (doerOf(input) == Doer::window) {
            doItself(chosen->command);
            return;
        }
        // The screen may have changed since the last zoom.
        m_play.setZoomRoom(zoomRoom());
    }
    Presentation p = m_play.handle(input, toTheBoard || keyboardOnBoard());
    // The mouse passing over the board changes only the line drawn: a
    // note, a hint's frames and the reader's last sentence stay.
    if (std::holds_alternative<input::Hover>(input)) {
        drawSightLine(p.screen);
        return;
    }
    // Kept before a box is shown: the run may end while it is open.
    keep(p);
    if (m_statisticsWindow && m_statisticsWindow->isVisible())
        m_statisticsWindow->refresh();
    present(p);
}

void MainWindow::drawSightLine(const Screen &s)
{
    QPolygon line;
    int side = 0;
    for (const Cell &at : s.sightLine)
        if (const BoardCell *cell = m_cells[static_cast<std::size_t>(cellIndex(at))]) {
            line << cell->geometry().center();
            side = cell->width();
        }
    // Clear of a full-width letter, which takes about two thirds of its cell.
    m_sightLine->setPoints(line, side * 2 / 5);
}

bool MainWindow::keyboardOnBoard() const { return qobject_cast<BoardCell *>(focusWidget()) != nullptr; }

void MainWindow::present(const Presentation &p)
{
    if (p.box) {
        // Shown while a reader is not yet told of it: the box is heard
        // first, and the note it covers goes after it.
        showMessageBox(this, *p.box, [&] {
            m_note->dismiss();
            render(p.screenBehindBox ? *p.screenBehindBox : p.screen, p.keyboardOnBoard);
        });
    }
    m_note->dismiss();
    render(p.screen, p.keyboardOnBoard);
    if (!p.clipboard.empty()) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(toolkit::qText(p.clipboard));
        if (clipboard->supportsSelection())
            clipboard->setText(toolkit::qText(p.clipboard), QClipboard::Selection);
    }
    m_announcer->announce(toolkit::qText(p.sentence));
    if (!p.note.empty())
        m_note->showIn(toolkit::qText(p.note), m_noteStrip);
    if (!p.explanation.empty())
        showExplanation(p.explanation);
    else if (m_explanationWindow && m_explanationWindow->isVisible() && m_explained != explainedNow())
        m_explanationWindow->hide();
}

std::pair<std::string, int> MainWindow::explainedNow() const
{
    return {m_play.puzzleCode(), m_play.state().record.puzzles};
}

void MainWindow::makeExplanation()
{
    m_explanationWindow = std::make_unique<ExplanationWindow>(
        [this](int step) { perform(input::StepShown{step}, false); }, toolkit::zoomOf(*this));
    closesLikeTheTableSays(*m_explanationWindow);
    m_explanationWindow->onHidden([this] { activateWindow(); });
}

void MainWindow::showExplanation(const std::vector<std::string> &steps)
{
    if (!m_explanationWindow)
        makeExplanation();
    m_explained = explainedNow();
    m_explanationWindow->show(explanationTexts(), steps);
    showBeside(*m_explanationWindow, *m_explanationWindow->steps());
}

void MainWindow::buildMenus()
{
    std::array<QMenu *, menuCount> menus{};
    for (int m = 0; m < menuCount; ++m) {
        menus[static_cast<std::size_t>(m)] = menuBar()->addMenu(qText(menuTitle(Menu(m))));
        // Menus open as windows of their own and do not take the window's font.
        toolkit::setTextFace(*menus[static_cast<std::size_t>(m)]);
    }
    toolkit::retellMenusOpenedBeside(*menuBar());
    std::vector<const CommandRow *> items;
    for (const CommandRow &row : commands)
        if (row.menu)
            items.push_back(&row);
    std::stable_sort(items.begin(), items.end(), [](const CommandRow *a, const CommandRow *b) {
        return std::pair(*a->menu, a->place) < std::pair(*b->menu, b->place);
    });

    const auto keysOfRow = [](const CommandRow &row) {
        QList<QKeySequence> keys;
        for (std::string_view key : keysOf(row))
            keys << keySequence(key);
        return keys;
    };
    QMenu *submenu = nullptr;
    const char *submenuOf = nullptr;
    for (const CommandRow *row : items) {
        QMenu *menu = menus[static_cast<std::size_t>(*row->menu)];
        if (row->separated)
            menu->addSeparator();
        if (row->submenu && row->submenu != submenuOf) {
            // A choice of one: its items are radio items.
            submenu = menu->addMenu(qText(submenuText(*row)));
            toolkit::setTextFace(*submenu);
            new QActionGroup(submenu);
            submenuOf = row->submenu;
        }
        if (row->submenu)
            menu = submenu;
        QAction *action = menu->addAction(qText(menuItemText(*row)));
        // Shown in the menus beside the texts.
        action->setShortcuts(keysOfRow(*row));
        const Input input = row->inputs.front();
        if (const auto *chosen = std::get_if<input::CommandChosen>(&input))
            m_actions[static_cast<std::size_t>(chosen->command)] = action;
        if (const auto *level = std::get_if<input::LevelChosen>(&input)) {
            action->setCheckable(true);
            submenu->findChild<QActionGroup *>()->addAction(action);
            m_levelActions[static_cast<std::size_t>(level->level)] = action;
        }
        if (const auto *look = std::get_if<input::LookChosen>(&input)) {
            action->setCheckable(true);
            submenu->findChild<QActionGroup *>()->addAction(action);
            m_lookActions[static_cast<std::size_t>(look->look)] = action;
        }
        connect(action, &QAction::triggered, this, [this, input] { perform(input); });
    }
    m_clock = new QLabel(menuBar());
    toolkit::setTextFace(*m_clock);
    m_clock->setContentsMargins(0, 0, 6, 0);
    menuBar()->setCornerWidget(m_clock, Qt::TopRightCorner);
    // Told after a box, with the status line.
    toolkit::NameChanges::instance().holdWithTheRest(*m_clock);
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, [this] { m_clock->setText(qText(m_play.clockNow())); });
    if (QAction *clock = action(Command::showClock))
        clock->setCheckable(true);
    // The window's other keys (F2 to F6 and F10) work wherever the keyboard
    // is in the main window; the board's own are its cells'.
    for (const CommandRow &row : commands)
        if (row.where == KeysAct::inMainWindow && !row.menu)
            for (const KeyBinding &binding : bindingsOf(row)) {
                auto *shortcut = new QShortcut(keySequence(binding.qtKey), this);
                connect(shortcut, &QShortcut::activated, this, [this, input = *binding.input] { perform(input); });
            }
}

void MainWindow::sizeToContent()
{
    // The notes' strip is as high as three lines of the status line's face.
    m_note->setFont(m_statusLine->font());
    fitClient();
    // The board is drawn for this size: maximized, it would sit in a corner of a grey field.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(static_cast<int>(std::lround(m_build.startLeftTwips / toolkit::twipsPerPixel)),
         static_cast<int>(std::lround(m_build.startTopTwips / toolkit::twipsPerPixel)));
    // At a large scale the design position can put the window past the
    // screen's edge, its lower controls out of reach of the mouse.
    adjustSize();
    toolkit::keepOnScreen(*this);
}

void MainWindow::fitClient()
{
    const double zoom = toolkit::zoomOf(*this);
    // The design client area is a little short for the last row of the side
    // column at the wider pitch; grow it so every control is whole.
    double bottom = design::clientArea.height;
    double right = design::clientArea.width;
    for (int k = 0; k < sideRows; ++k) {
        bottom = std::max(bottom, m_symbolButtons.box(k).bottom() + bottomMargin);
        right = std::max(right, m_placedRows.box(k).right());
    }
    // A strip of its own under everything for the notes, three lines of
    // the status line's face high: a note there covers no control.
    const int noteLines = 3;
    const int stripHeight = noteLines * QFontMetrics(m_note->font()).lineSpacing() +
                            2 * (m_note->margin() + m_note->frameWidth()) + 4;
    const int stripTop = static_cast<int>(std::ceil(bottom * zoom));
    const int width = static_cast<int>(std::ceil(right * zoom));
    m_noteStrip = QRect(4, stripTop, width - 8, stripHeight);
    m_client->setFixedSize(width, stripTop + stripHeight + 4);
}

void MainWindow::applyZoom(int percent)
{
    const double zoom = percent / 100.0;
    if (zoom == toolkit::zoomOf(*this))
        return;
    m_note->dismiss();
    toolkit::zoomWindow(*this, zoom);
    fitClient();
    adjustSize();
    toolkit::keepOnScreen(*this);
    companionsFollowTheView();
}

void MainWindow::windClock()
{
    const bool ticking = m_clock && m_clock->isVisible() && isActiveWindow() && !isMinimized() &&
                         m_play.state().position.is(Phase::solving);
    if (ticking && !m_clockTimer->isActive())
        m_clockTimer->start();
    else if (!ticking)
        m_clockTimer->stop();
}

void MainWindow::followDesktop(toolkit::DesktopStyle &style)
{
    m_desktop = &style;
    connect(&style, &toolkit::DesktopStyle::changed, this, [this] { applyLook(m_play.now().screen.look); });
    applyLook(m_play.now().screen.look);
}

ShownLook MainWindow::lookFor(Look chosen) const
{
    switch (chosen) {
    case Look::classic: return ShownLook::classic;
    case Look::dark: return ShownLook::dark;
    case Look::highContrast: return ShownLook::highContrast;
    case Look::followDesktop: break;
    }
    // High contrast before dark: a dark desktop that asks for contrast wants it most.
    const toolkit::DesktopStyle::Asked asked = m_desktop ? m_desktop->asked() : toolkit::DesktopStyle::Asked{};
    return asked.highContrast ? ShownLook::highContrast : asked.dark ? ShownLook::dark : ShownLook::classic;
}

void MainWindow::applyLook(Look chosen)
{
    if (QAction *action = lookAction(chosen); action && !action->isChecked())
        action->setChecked(true);
    const ShownLook look = lookFor(chosen);
    if (look == shownLook())
        return;
    showLook(look);
    paintParts();
    // The windows beside are made again in the look, as at a new zoom.
    if (m_helpWindow) {
        const bool shown = m_helpWindow->isVisible();
        m_helpWindow->onHidden({});
        m_helpWindow.reset();
        if (shown)
            showHowToPlay();
    }
    companionsFollowTheView();
}

void MainWindow::paintParts()
{
    using toolkit::setColours;
    toolkit::setBackground(*m_client, colourOf(Part::client));
    setColours(*m_statusLine, colourOf(Part::statusGround), colourOf(Part::statusText));
    setColours(*m_note, colourOf(Part::noteGround), colourOf(Part::noteText));
    toolkit::setForeground(*m_levelLabel, colourOf(Part::statusText));
    for (int i = 0; i < rulerCount; ++i)
        for (QLabel *ruler : {m_rowNumbers[i], m_columnNumbers[i]})
            setColours(*ruler, colourOf(Part::rulerGround), colourOf(Part::rulerText));
    for (int k = 0; k < sideRows; ++k)
        for (QLabel *label : {m_placedColumns[k], m_placedRows[k]})
            setColours(*label, colourOf(Part::sideLabel), colourOf(Part::sideLabelText));
    for (int index = 0; index < cellCount; ++index)
        if (BoardCell *cell = m_cells[static_cast<std::size_t>(index)]) {
            const bool square = isInterior(cellAt(index).x, cellAt(index).y);
            setColours(*cell, colourOf(square ? Part::square : Part::lookout),
                       colourOf(square ? Part::squareText : Part::lookoutText));
            cell->update();
        }
    m_client->update();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The menu bar takes its height once shown; the window may then reach
    // past a small screen's edge.
    if (!event->spontaneous()) {
        adjustSize();
        toolkit::keepOnScreen(*this);
        // The keyboard starts where the keys act, on the board's cursor,
        // without drawing its frame: no key has been pressed yet.
        cell(m_play.rules().cursor().cell)->setFocus(Qt::OtherFocusReason);
    }
}

int MainWindow::zoomRoom() const
{
    const QScreen *on = screen();
    if (!on)
        return View::largestZoom;
    const QRect available = on->availableGeometry();
    // The frame's border stays as it is; the rest grows with the zoom.
    const QSize border = frameGeometry().size() - geometry().size();
    const QSize inside = sizeHint().expandedTo(size());
    const double now = toolkit::zoomOf(*this);
    for (int percent = View::largestZoom; percent > View::smallestZoom; percent -= View::zoomStep) {
        const double grown = percent / 100.0 / now;
        if (inside.width() * grown + border.width() <= available.width() &&
            inside.height() * grown + border.height() <= available.height())
            return percent;
    }
    return View::smallestZoom;
}

void MainWindow::render(const Screen &s, bool keyboardOnBoard)
{
    applyZoom(s.zoom);
    applyLook(s.look);
    const auto showCell = [&](int index) {
        BoardCell *cell = m_cells[static_cast<std::size_t>(index)];
        if (!cell)
            return;
        const ShownCell &shown = s.cells[static_cast<std::size_t>(index)];
        cell->setContent(qText(shown.glyph), qText(shown.name));
        cell->setNotes(shown.marked, shown.framed);
        if (const QString description = qText(shown.description);
            description != cell->accessibleDescription())
            cell->setAccessibleDescription(description);
        const bool cursor = index == s.cursor.cell;
        cell->setCursorShown(cursor && s.cursor.shown);
        // The board is one stop of the Tab key, the cursor's cell; a click takes no focus.
        if (const Qt::FocusPolicy policy = cursor ? Qt::TabFocus : Qt::NoFocus;
            cell->focusPolicy() != policy)
            cell->setFocusPolicy(policy);
        if (cursor && keyboardOnBoard && !cell->hasFocus())
            cell->setFocus(Qt::OtherFocusReason);
    };
    // The cursor's cell first, so that a reader hears it before it works
    // through the changes of every other cell.
    showCell(s.cursor.cell);
    for (int index = 0; index < cellCount; ++index)
        if (index != s.cursor.cell)
            showCell(index);
    const auto describe = [](QWidget &widget, const std::string &description) {
        if (const QString text = qText(description); text != widget.accessibleDescription())
            widget.setAccessibleDescription(text);
    };
    for (int k = 0; k < sideRows; ++k) {
        m_symbolButtons[k]->setText(qText(s.symbolGlyph[k]));
        if (const QString name = qText(s.symbolButtonName[k]); name != m_symbolButtons[k]->accessibleName())
            m_symbolButtons[k]->setAccessibleName(name);
        m_symbolButtons[k]->setVisible(s.symbolButtonVisible[k]);
        const Part ground = k == s.highlightedRow ? Part::sideLabelChosen : Part::sideLabel;
        for (QLabel *label : {m_placedColumns[k], m_placedRows[k]}) {
            toolkit::setBackground(*label, colourOf(ground));
            label->setVisible(s.coordinatesVisible[k]);
        }
        m_placedColumns[k]->setText(qText(s.placedColumnText[k]));
        m_placedRows[k]->setText(qText(s.placedRowText[k]));
        describe(*m_placedColumns[k], s.placedColumnDescription[k]);
        describe(*m_placedRows[k], s.placedRowDescription[k]);
    }
    for (int i = 0; i < rulerCount; ++i) {
        describe(*m_rowNumbers[i], s.rowRulerDescription);
        describe(*m_columnNumbers[i], s.columnRulerDescription);
    }
    drawSightLine(s);
    m_highlightedRow = s.highlightedRow;
    drawSideCues();
    m_statusLine->setText(qText(s.status));
    m_levelLabel->setText(qText(s.level));
    m_levelLabel->setVisible(!s.level.empty());
    // Set only when it changes: each call tells the menus to lay out again.
    if (QAction *stop = action(Command::stopMaking); stop && stop->isEnabled() != s.making)
        stop->setEnabled(s.making);
    if (QAction *chosen = levelAction(s.levelChosen); chosen && !chosen->isChecked())
        chosen->setChecked(true);
    if (QAction *clock = action(Command::showClock); clock && clock->isChecked() != s.clockShown)
        clock->setChecked(s.clockShown);
    m_clock->setText(qText(s.clock));
    m_clock->setVisible(s.clockShown && !s.clock.empty());
    windClock();
    describe(*m_statusLine, s.statusDescription);
    // Five-digit counts run past the status line's design width.
    toolkit::widenToText(*m_statusLine, design::statusLine);
}

void MainWindow::showHowToPlay()
{
    if (!m_helpWindow) {
        m_helpWindow = std::make_unique<HelpWindow>(helpTexts());
        m_helpWindow->setZoom(toolkit::zoomOf(*this));
        closesLikeTheTableSays(*m_helpWindow);
        // The keyboard comes back to where it was.
        m_helpWindow->onHidden([this] { activateWindow(); });
    }
    // Each time on "戻る", where it starts.
    showBeside(*m_helpWindow, *m_helpWindow->backButton());
}

void MainWindow::makeRulesAndKeys()
{
    m_rulesAndKeysWindow = std::make_unique<RulesAndKeysWindow>(rulesAndKeys(), toolkit::zoomOf(*this));
    closesLikeTheTableSays(*m_rulesAndKeysWindow);
    m_rulesAndKeysWindow->onHidden([this] { activateWindow(); });
}

void MainWindow::showRulesAndKeys()
{
    if (!m_rulesAndKeysWindow)
        makeRulesAndKeys();
    showBeside(*m_rulesAndKeysWindow, *m_rulesAndKeysWindow->rules());
}

void MainWindow::makeTechniques()
{
    m_techniquesWindow = std::make_unique<TechniquesWindow>(lessons(), toolkit::zoomOf(*this));
    closesLikeTheTableSays(*m_techniquesWindow);
    m_techniquesWindow->onHidden([this] { activateWindow(); });
}

std::chrono::year_month_day MainWindow::today() const
{
    if (m_calendar)
        return m_calendar();
    // The local calendar date: the day's puzzle changes at local midnight.
    const QDate d = QDate::currentDate();
    return {std::chrono::year{d.year()}, std::chrono::month{static_cast<unsigned>(d.month())},
            std::chrono::day{static_cast<unsigned>(d.day())}};
}

void MainWindow::showTechniques()
{
    if (!m_techniquesWindow)
        makeTechniques();
    showBeside(*m_techniquesWindow, *m_techniquesWindow->rules());
}

void MainWindow::makeStatistics()
{
    m_statisticsWindow = std::make_unique<StatisticsWindow>(
        [this] { return statisticsTexts(m_play.statistics(), today()); },
        [this] {
            m_play.setStatistics({});
            Presentation p = m_play.now();
            keep(p);
        },
        [this](std::chrono::year_month_day date) {
            perform(input::DailyChosen{date, today()});
            // The board is where the day is played.
            activateWindow();
        },
        toolkit::zoomOf(*this));
    closesLikeTheTableSays(*m_statisticsWindow);
    m_statisticsWindow->onHidden([this] { activateWindow(); });
}

void MainWindow::showStatistics()
{
    if (!m_statisticsWindow)
        makeStatistics();
    m_statisticsWindow->refresh();
    showBeside(*m_statisticsWindow, *m_statisticsWindow->lines().front());
}

void MainWindow::companionsFollowTheView()
{
    // The help window zooms as the main one does; the others are laid out
    // for one size and look and are made again at the new one. Those open stay open
    // beside the main window, and the keyboard stays where it is.
    if (m_helpWindow) {
        m_helpWindow->setZoom(toolkit::zoomOf(*this));
        if (m_helpWindow->isVisible())
            toolkit::placeBeside(*m_helpWindow, *this);
    }
    const auto again = [this](auto &window, auto make) {
        if (!window)
            return;
        const bool shown = window->isVisible();
        window->onHidden({});
        window.reset();
        if (!shown)
            return;
        (this->*make)();
        toolkit::placeBeside(*window, *this);
        window->show();
    };
    again(m_rulesAndKeysWindow, &MainWindow::makeRulesAndKeys);
    again(m_statisticsWindow, &MainWindow::makeStatistics);
    again(m_techniquesWindow, &MainWindow::makeTechniques);
    // The explanation is made again with its steps, as the game words them.
    if (m_explanationWindow) {
        const bool shown = m_explanationWindow->isVisible();
        m_explanationWindow->onHidden({});
        m_explanationWindow.reset();
        if (shown)
            perform(input::CommandChosen{Command::explain}, false);
    }
}

void MainWindow::closesLikeTheTableSays(toolkit::CompanionWindow &window)
{
    window.closeOn([](const QKeyEvent &event) {
        return inputOf(event, KeysAct::inCompanion) == Input{input::CommandChosen{Command::closeWindow}};
    });
}

void MainWindow::askForCode()
{
    // Filled in with the code the clipboard holds, as the program writes it:
    // whatever came round it (a sentence, a megabyte of spaces) stays out.
    const CodeVerdict held = m_play.readCode(QGuiApplication::clipboard()->text().toStdString());
    const QString typed = held.face ? toolkit::qText(held.written) : QString();
    CodeDialog dialog(codeDialogTexts(), [this](std::string_view text) { return m_play.readCode(text); },
                      typed, this, toolkit::zoomOf(*this));
    dialog.adjustSize();
    toolkit::placeBeside(dialog, *this);
    toolkit::NameChanges::instance().holdUntilActive(dialog);
    if (dialog.exec() == QDialog::Accepted)
        openCode(dialog.typed());
    else
        activateWindow();
}

void MainWindow::openCode(const QString &typed)
{
    activateWindow();
    perform(input::CodeTyped{typed.toStdString()});
}

void MainWindow::openPuzzleOfTheDay()
{
    activateWindow();
    perform(input::CommandChosen{Command::puzzleOfTheDay});
}

void MainWindow::showBeside(QWidget &window, QWidget &keyboard)
{
    // Beside the main window, not over it, where no window manager places it.
    toolkit::placeBeside(window, *this);
    window.show();
    // It belongs to the game: a compositor places it beside the main window,
    // and a desktop keeps the two together.
    if (QWindow *main = windowHandle(); main && window.windowHandle())
        window.windowHandle()->setTransientParent(main);
    window.raise();
    // The keyboard goes with it, so that Tab reads it and Esc closes it.
    // Qt activates a window that has a transient parent only where a window
    // manager does it, so it is also made the active window here.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    keyboard.setFocus(Qt::OtherFocusReason);
}

void MainWindow::showAbout()
{
    const AboutBox about = aboutBox(QCoreApplication::applicationVersion().toStdString(), qVersion());
    QMessageBox box(QMessageBox::Information, qText(about.title), qText(about.text), QMessageBox::Ok, this);
    runMessageBox(box, this);
}

void MainWindow::quit() { close(); }

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the run, whatever else is open.
    if (m_helpWindow)
        m_helpWindow->close();
    if (m_rulesAndKeysWindow)
        m_rulesAndKeysWindow->close();
    if (m_statisticsWindow)
        m_statisticsWindow->close();
    if (m_techniquesWindow)
        m_techniquesWindow->close();
    if (m_explanationWindow)
        m_explanationWindow->close();
    // The time played since the last event.
    Presentation last = m_play.now();
    keep(last);
    event->accept();
    QCoreApplication::quit();
}

}  // namespace lumikado
