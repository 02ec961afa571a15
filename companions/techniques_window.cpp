// SPDX-License-Identifier: MIT
#include "companions/techniques_window.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "companions/design.h"
#include "companions/looks.h"
#include "companions/dressing.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "toolkit/on_screen.h"
#include "toolkit/phrases.h"

namespace lumikado {

namespace {

using toolkit::qText;

constexpr int listWidth = 170;
constexpr int textWidth = 300;
constexpr int cellSize = 17;
constexpr double fontSize = 9;
constexpr double headingSize = 14;

}  // namespace

// The board of a lesson, drawn as the main one is: squares and lookouts in
// their colours; the lookouts the step needs framed thick, the squares it
// reads filled and outlined, and those known to hold nobody dotted; what
// the step shows is crossed out (nobody there) or ringed (the person there).
class LessonBoard final : public QWidget {
public:
    LessonBoard(double zoom, QWidget *parent) : QWidget(parent), m_cell(static_cast<int>(std::lround(cellSize * zoom)))
    {
        setFixedSize(m_cell * gridSize, m_cell * gridSize);
        toolkit::setTextFace(*this);
        QFont font = this->font();
        font.setPixelSize(m_cell * 3 / 4);
        setFont(font);
    }
    void show(const std::array<LessonCell, cellCount> &cells)
    {
        m_cells = cells;
        update();
    }
    const std::array<LessonCell, cellCount> &cells() const { return m_cells; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int line = std::max(1, m_cell / 12);
        for (int x = 0; x < gridSize; ++x)
            for (int y = 0; y < gridSize; ++y) {
                const LessonCell &cell = m_cells[static_cast<std::size_t>(cellIndex(x, y))];
                if (cell.corner)
                    continue;
                // Row 0 is the bottom.
                const QRect box(x * m_cell, (gridSize - 1 - y) * m_cell, m_cell, m_cell);
                const QColor ground = colourOf(cell.lookout ? Part::lookout
                                               : cell.read  ? Part::lessonRead
                                                            : Part::square);
                const QColor ink = colourOf(cell.lookout ? Part::lookoutText : Part::squareText);
                painter.fillRect(box, ground);
                painter.setPen(QPen(ink, line));
                painter.drawRect(box.adjusted(0, 0, -1, -1));
                if (cell.read) {
                    painter.setPen(QPen(ink, line, Qt::DotLine));
                    painter.drawRect(box.adjusted(2 * line, 2 * line, -2 * line - 1, -2 * line - 1));
                }
                if (cell.cited) {
                    painter.setPen(QPen(colourOf(Part::frameOnLookout), 3 * line));
                    painter.drawRect(box.adjusted(line, line, -2 * line, -2 * line));
                }
                painter.setPen(ink);
                if (cell.nobody) {
                    const int r = std::max(2, m_cell / 9);
                    painter.setBrush(ink);
                    painter.drawEllipse(box.center(), r, r);
                    painter.setBrush(Qt::NoBrush);
                }
                painter.drawText(box, Qt::AlignCenter, qText(cell.glyph));
                const QRect inner = box.adjusted(m_cell / 5, m_cell / 5, -m_cell / 5, -m_cell / 5);
                if (cell.shownEmpty) {
                    painter.setPen(QPen(ink, 2 * line));
                    painter.drawLine(inner.topLeft(), inner.bottomRight());
                    painter.drawLine(inner.topRight(), inner.bottomLeft());
                }
                if (cell.shownPlaced) {
                    painter.setPen(QPen(ink, line));
                    painter.drawEllipse(box.adjusted(line, line, -2 * line, -2 * line));
                }
            }
    }

private:
    int m_cell;
    std::array<LessonCell, cellCount> m_cells{};
};

TechniquesWindow::TechniquesWindow(Lessons lessons, double zoom, QWidget *parent)
    : CompanionWindow(parent), m_lessons(std::move(lessons)), m_zoom(zoom)
{
    using namespace toolkit;
    const auto at = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom)); };
    setObjectName(QStringLiteral("TechniquesWindow"));
    setWindowTitle(qText(m_lessons.windowTitle));
    QLabel *heading = dressAsCompanion(*this, fontSize, headingSize, zoom);
    heading->setText(qText(m_lessons.heading));
    m_rules = new QListWidget(this);
    setTextFace(*m_rules);
    m_rules->setFixedWidth(at(listWidth));
    m_rules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const Lesson &lesson : m_lessons.lessons) {
        auto *item = new QListWidgetItem(qText(lesson.name), m_rules);
        // The whole rule for a listener, who does not see the text beside.
        item->setData(Qt::AccessibleTextRole, qText(lesson.spoken));
    }
    m_board = new LessonBoard(zoom, this);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setFixedWidth(at(textWidth));
    setForeground(*m_text, colourOf(Part::companionText));
    setTextFace(*m_text);
    m_close = new QPushButton(qText(m_lessons.close), this);
    setTextFace(*m_close);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_rules, &QListWidget::currentRowChanged, this, &TechniquesWindow::choose);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(at(16), at(12), at(16), at(12));
    layout->setSpacing(at(6));
    layout->addWidget(heading);
    auto *row = new QHBoxLayout;
    row->setSpacing(at(12));
    row->addWidget(m_rules);
    auto *shown = new QVBoxLayout;
    shown->addWidget(m_board);
    shown->addWidget(m_text);
    shown->addStretch();
    row->addLayout(shown);
    layout->addLayout(row);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    // Fixed: the list is as tall as the longest rule beside it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_rules, m_close);
    m_rules->setCurrentRow(0);
    // The board and the text as tall as the longest rule makes them.
    int tallest = 0;
    for (int r = 0; r < m_rules->count(); ++r) {
        choose(r);
        tallest = std::max(tallest, m_text->heightForWidth(m_text->width()));
    }
    m_text->setFixedHeight(tallest);
    choose(0);
    adjustSize();
    keepOnScreen(*this);
}

const std::array<LessonCell, cellCount> &TechniquesWindow::board() const { return m_board->cells(); }

void TechniquesWindow::choose(int row)
{
    if (row < 0 || row >= static_cast<int>(m_lessons.lessons.size()))
        return;
    const Lesson &lesson = m_lessons.lessons[static_cast<std::size_t>(row)];
    // A reader coming to the list hears the list, not its chosen item:
    // the list's description is that item, read whole.
    m_rules->setAccessibleDescription(qText(lesson.spoken));
    m_board->show(lesson.board);
    // Measured in the face the label draws with, a little inside its edge.
    const QFontMetrics metrics(toolkit::textFont(fontSize * m_zoom));
    m_text->setText(toolkit::wrappedByPhrase(qText(lesson.about + "\n\n" + lesson.example), metrics,
                                             m_text->width() - 2));
}

}  // namespace lumikado
