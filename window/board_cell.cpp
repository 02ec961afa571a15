// SPDX-License-Identifier: MIT
#include "window/board_cell.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit/name_changes.h"
#include "companions/looks.h"

namespace lumikado {

namespace {

// A cell is read as a button that says what it holds and where it is: a
// label's description is not read out when it takes focus.
class AccessibleCell final : public QAccessibleWidget {
public:
    explicit AccessibleCell(BoardCell *cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *cell = static_cast<const BoardCell *>(object());
        switch (t) {
        case QAccessible::Name: return cell->spokenName();
        default: return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface *cellFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(BoardCell::staticMetaObject.className()))
        return new AccessibleCell(static_cast<BoardCell *>(object));
    return nullptr;
}

}  // namespace

Press pressOf(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button == Qt::LeftButton && modifiers & Qt::ControlModifier)
        return Press::mark;
    switch (button) {
    case Qt::LeftButton: return Press::primary;
    case Qt::RightButton: return Press::secondary;
    default: return Press::other;
    }
}

BoardCell::BoardCell(QWidget *parent) : QLabel(parent)
{
    static const bool installed = (QAccessible::installFactory(cellFactory), true);
    (void)installed;
    // Letter keys are moves on the board, also while a Japanese input method is on.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // A reader is told of a new name by setContent; QLabel would tell it of
    // every new text at once, unless the widget has a name of its own. (The
    // name a reader gets is the spoken name, from AccessibleCell.)
    setAccessibleName(QStringLiteral("cell"));
}

void BoardCell::setContent(const QString &text, const QString &spokenName)
{
    if (text == this->text() && spokenName == m_spokenName)
        return;
    const bool renamed = spokenName != m_spokenName;
    m_spokenName = spokenName;
    setText(text);
    if (renamed)
        toolkit::NameChanges::instance().changed(this);
}

void BoardCell::focusInEvent(QFocusEvent *event)
{
    // Before Qt tells a reader that the cell has the keyboard.
    toolkit::NameChanges::instance().tellNow(this);
    QLabel::focusInEvent(event);
    if ((event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) &&
        m_tabbedTo)
        m_tabbedTo();
}

void BoardCell::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    if (m_hover)
        m_hover(true);
}

void BoardCell::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    if (m_hover)
        m_hover(false);
}

void BoardCell::setCursorShown(bool shown)
{
    if (shown == m_cursorShown)
        return;
    m_cursorShown = shown;
    update();
}

void BoardCell::mousePressEvent(QMouseEvent *event)
{
    if (m_mouseDown)
        m_mouseDown(pressOf(event->button(), event->modifiers()));
    event->accept();
}

void BoardCell::keyPressEvent(QKeyEvent *event)
{
    if (m_key && m_key(*event))
        event->accept();
    else
        QLabel::keyPressEvent(event);
}

void BoardCell::setNotes(bool marked, bool framed)
{
    if (marked == m_marked && framed == m_framed)
        return;
    m_marked = marked;
    m_framed = framed;
    update();
}

void BoardCell::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    const QRect r = rect();
    if (m_marked) {
        // Only an empty square is marked (a person placed takes its mark
        // away): a dot in its middle, a quarter of the square across, seen
        // at a glance, inside the frames of the cursor and the hints.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colourOf(Part::squareText));
        const int d = std::max(6, r.width() / 4);
        painter.drawEllipse(QRect(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
    }
    if (m_framed) {
        // Dashed, so that it is not taken for the cursor's frame.
        painter.setBrush(Qt::NoBrush);
        const int dash = std::max(2, r.width() / 16);
        painter.setPen(QPen(colourOf(m_onLookout ? Part::frameOnLookout : Part::frameOnSquare), dash, Qt::DashLine));
        painter.drawRect(r.adjusted(dash / 2, dash / 2, -dash, -dash));
    }
    if (!m_cursorShown)
        return;
    // Black round white: one of the two stands out on cyan, magenta and
    // every glyph. As thick for its cell at any zoom.
    const int edge = std::max(3, r.width() / 11);
    painter.fillRect(r.adjusted(0, 0, 0, -r.height() + edge), Qt::black);
    painter.fillRect(r.adjusted(0, r.height() - edge, 0, 0), Qt::black);
    painter.fillRect(r.adjusted(0, 0, -r.width() + edge, 0), Qt::black);
    painter.fillRect(r.adjusted(r.width() - edge, 0, 0, 0), Qt::black);
    painter.setPen(QPen(Qt::white, std::max(1, edge / 3)));
    painter.drawRect(r.adjusted(edge, edge, -edge - 1, -edge - 1));
}

}  // namespace lumikado
