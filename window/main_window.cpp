// SPDX-License-Identifier: MIT
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include <algorithm>
#include <cmath>

#include "accessible_texts.h"
#include "design.h"
#include "help_window.h"
#include "number_text.h"

namespace lumikado {

namespace {

constexpr int boardCells = gridSize * gridSize;
constexpr int rulerCount = squaresPerSide;
// Kept below the lowest control so that none of them touches the window edge.
constexpr double bottomMargin = 120 / toolkit::twipsPerPixel;

}  // namespace

Form1::Form1(Variant variant, RandomSource random)
    : m_variant(variant),
      m_game(random ? std::move(random) : clockSeededRandom(), *this),
      m_client(new QWidget(this)),
      m_label1(new QLabel(m_client)),
      m_label2(new QLabel(m_client)),
      m_label8(new QLabel(m_client)),
      m_kigou(new QPushButton(m_client), design::kigou0, sideRows),
      m_kix(new QLabel(m_client), design::kix0, sideRows),
      m_kiy(new QLabel(m_client), design::kiy0, sideRows),
      m_tsu(new QLabel(m_client), design::tsu0, rulerCount),
      m_ysu(new QLabel(m_client), design::ysu0, rulerCount),
      m_bo(new BoardCell(m_client), design::bo0, boardCells)
{
    setObjectName(QStringLiteral("Form1"));
    setCentralWidget(m_client);
    load();
    buildMenus();
    sizeToContent();
    render();
}

Form1::~Form1() = default;

void Form1::load()
{
    using namespace toolkit;
    setWindowTitle(QStringLiteral("ルミカド"));
    setGothicFont(*this, design::windowFontSize);
    setBackground(*m_client, Colour::green);

    for (QLabel *heading : {m_label1, m_label2})
        makePlain(*heading);
    m_label1->setGeometry(snapEdges(design::label1));
    m_label2->setGeometry(snapEdges(design::label2));
    setGothicFont(*m_label1, design::headingFontSize);
    setGothicFont(*m_label2, design::headingFontSize);
    m_label1->setText(QStringLiteral("横"));
    m_label2->setText(QStringLiteral("縦"));

    makePlain(*m_label8);
    m_label8->setGeometry(snapEdges(design::label8));
    setGothicFace(*m_label8);
    setBackground(*m_label8, Colour::blue);
    setForeground(*m_label8, Colour::brightWhite);
    m_label8->setAccessibleDescription(qText(statusLineDescription));

    buildSideColumn();
    buildRulers();
    buildBoard();
}

void Form1::buildSideColumn()
{
    using namespace toolkit;
    QPushButton &button0 = *m_kigou[0];
    setGothicFont(button0, design::sideFontSize);
    button0.setText(qText(glyphs[1]));
    for (QLabel *label : {m_kix[0], m_kiy[0]}) {
        makePlain(*label);
        setGothicFont(*label, design::sideFontSize);
        setBackground(*label, Colour::yellow);
        label->clear();
    }

    for (int i = 1; i < sideRows; ++i) {
        QPushButton *button = m_kigou.create(i);
        m_kigou.move(i, m_kigou.box(0).left, m_kigou.box(0).top + i * m_variant.sidePitch);
        button->setText(qText(glyphs[i + 1]));
        for (auto *array : {&m_kix, &m_kiy}) {
            QLabel *label = array->create(i);
            array->move(i, array->box(0).left, array->box(0).top + i * m_variant.sidePitch);
            label->clear();
        }
    }

    for (int k = 0; k < sideRows; ++k) {
        m_kix[k]->setAccessibleDescription(qText(columnLabelDescription(k)));
        m_kiy[k]->setAccessibleDescription(qText(rowLabelDescription(k)));
    }
    for (int k = 0; k < sideRows; ++k)
        connect(m_kigou[k], &QPushButton::clicked, this,
                [this, k] { handle([this, k] { m_game.kigouClick(k); }); });
}

void Form1::buildRulers()
{
    using namespace toolkit;
    for (QLabel *ruler : {m_tsu[0], m_ysu[0]}) {
        makePlain(*ruler);
        setGothicFont(*ruler, design::rulerFontSize);
        setForeground(*ruler, Colour::brightWhite);
        setBackground(*ruler, Colour::lightBlue);
        ruler->setText(qText(signedBlank(1)));
    }
    for (int i = 1; i < rulerCount; ++i) {
        m_tsu.create(i)->setText(qText(signedBlank(i + 1)));
        m_tsu.move(i, m_tsu.box(0).left, m_tsu.box(0).top - i * rowPitch());
        m_tsu[i]->show();
        m_ysu.create(i)->setText(qText(signedBlank(i + 1)));
        m_ysu.move(i, m_ysu.box(0).left + i * columnPitch(), m_ysu.box(0).top);
        m_ysu[i]->show();
    }
    for (int i = 0; i < rulerCount; ++i) {
        m_tsu[i]->setAccessibleDescription(qText(rowRulerDescription));
        m_ysu[i]->setAccessibleDescription(qText(columnRulerDescription));
    }
}

void Form1::buildBoard()
{
    using namespace toolkit;
    BoardCell &cell0 = *m_bo[0];
    makePlain(cell0);
    setGothicFont(cell0, design::cellFontSize);
    cell0.clear();
    cell0.hide();

    for (int x = 0; x < gridSize; ++x) {
        for (int y = 0; y < gridSize; ++y) {
            if (isCorner(x, y))
                continue;
            const int index = cellIndex(x, y);
            BoardCell *cell = m_bo.create(index);
            m_bo.move(index, m_bo.box(0).left + x * columnPitch(), m_bo.box(0).top - y * rowPitch());
            setBackground(*cell, isInterior(x, y) ? Colour::lightCyan : Colour::lightMagenta);
            cell->setAccessibleDescription(qText(cellDescription(x, y)));
            cell->onMouseDown([this, index](int button) {
                handle([this, index, button] { m_game.boMouseDown(index, button); });
            });
            cell->show();
        }
    }
}

void Form1::buildMenus()
{
    QMenu *menu1 = menuBar()->addMenu(QStringLiteral("ゲーム"));
    m_m1a = menu1->addAction(QStringLiteral("問題を解く"));
    m_m1b = menu1->addAction(QStringLiteral("作って解かせる"));
    menu1->addSeparator();
    m_m1c = menu1->addAction(QStringLiteral("終わり"));
    QMenu *menu2 = menuBar()->addMenu(QStringLiteral("評価"));
    m_m2a = menu2->addAction(QStringLiteral("答え合わせ"));
    QMenu *menu3 = menuBar()->addMenu(QStringLiteral("ヘルプ"));
    m_m3a = menu3->addAction(QStringLiteral("説明"));
    // Menus open as windows of their own and do not take the window's font.
    for (QMenu *menu : {menu1, menu2, menu3})
        toolkit::setGothicFace(*menu);

    connect(m_m1a, &QAction::triggered, this, [this] { handle([this] { m_game.solveCommand(); }); });
    connect(m_m1b, &QAction::triggered, this, [this] { handle([this] { m_game.makeCommand(); }); });
    connect(m_m2a, &QAction::triggered, this, [this] { handle([this] { m_game.checkCommand(); }); });
    connect(m_m1c, &QAction::triggered, this, [this] { close(); });
    connect(m_m3a, &QAction::triggered, this, [this] { showHelp(); });
}

void Form1::sizeToContent()
{
    // The design client area is a little short for the last row of the side
    // column at the wider pitch; grow it so every control is whole.
    double bottom = design::clientArea.height;
    double right = design::clientArea.width;
    for (int k = 0; k < sideRows; ++k) {
        bottom = std::max(bottom, m_kigou.box(k).bottom() + bottomMargin);
        right = std::max(right, m_kiy.box(k).right());
    }
    m_client->setFixedSize(static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom)));
    move(static_cast<int>(std::lround(m_variant.startLeftTwips / toolkit::twipsPerPixel)),
         static_cast<int>(std::lround(m_variant.startTopTwips / toolkit::twipsPerPixel)));
}

void Form1::render()
{
    using toolkit::qText;
    const Screen &s = m_game.screen();
    for (int index = 0; index < boardCells; ++index)
        if (BoardCell *cell = m_bo[index])
            cell->setText(qText(s.cellText[index]));
    for (int k = 0; k < sideRows; ++k) {
        m_kigou[k]->setVisible(s.kigouVisible[k]);
        for (QLabel *label : {m_kix[k], m_kiy[k]}) {
            toolkit::setBackground(*label, s.rowColour[k]);
            label->setVisible(s.coordinatesVisible[k]);
        }
        m_kix[k]->setText(qText(s.kixText[k]));
        m_kiy[k]->setText(qText(s.kiyText[k]));
    }
    m_label8->setText(qText(s.status));
    // Five-digit counts run past the status line's design width.
    toolkit::widenToText(*m_label8, design::label8);
}

void Form1::showMessage(const Message &message)
{
    // What the handler changed so far is on screen while the box is open.
    render();
    toolkit::showMessageBox(this, message);
}

void Form1::showHelp()
{
    if (!m_form2)
        m_form2 = std::make_unique<Form2>();
    m_form2->show();
    m_form2->raise();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the run, whatever else is open.
    if (m_form2)
        m_form2->close();
    event->accept();
    QCoreApplication::quit();
}

}  // namespace lumikado
