// SPDX-License-Identifier: MIT
#include "toolkit/zoom.h"

#include <QMenu>
#include <QRectF>
#include <QVariant>

namespace lumikado::toolkit {

namespace {

// Keeps the unscaled box and font size of a widget as dynamic properties on the widget, and the
// factor on its window. place stores a box and applies it at the window's present factor;
// zoomWindow stores a new factor, then works out boxes and fonts again from what was kept.
constexpr const char *boxProperty = "lumikado-box";
constexpr const char *pointSizeProperty = "lumikado-point-size";
constexpr const char *zoomProperty = "lumikado-zoom";

void setFontAt(QWidget &widget, double factor, double before)
{
    // An inherited font is left to follow its parent's, and one sized in pixels has no point size
    // (-1) to scale.
    if (!widget.testAttribute(Qt::WA_SetFont) || widget.font().pointSizeF() <= 0)
        return;
    QVariant base = widget.property(pointSizeProperty);
    if (!base.isValid()) {
        // A font first met here is taken to be at the old zoom already: 15 points at 1.5 is kept
        // as 10, and a factor of 2 then gives 20.
        base = widget.font().pointSizeF() / before;
        widget.setProperty(pointSizeProperty, base);
    }
    QFont font = widget.font();
    font.setPointSizeF(base.toDouble() * factor);
    widget.setFont(font);
}

// A menu is a window of its own that belongs to the one its menu bar (or
// the menu it opens from) is in; a dialog is one apart.
bool belongsTo(const QWidget &widget, const QWidget &window)
{
    const QWidget *w = &widget;
    while (qobject_cast<const QMenu *>(w) && w->parentWidget())
        w = w->parentWidget();
    return w->window() == &window;
}

void setAt(QWidget &widget, const QRectF &box, double factor)
{
    widget.setGeometry(snapEdges(zoomed({box.left(), box.top(), box.width(), box.height()}, factor)));
}

}  // namespace

Box zoomed(const Box &box, double factor)
{
    return {box.left * factor, box.top * factor, box.width * factor, box.height * factor};
}

double zoomOf(const QWidget &widget)
{
    const QVariant zoom = widget.window()->property(zoomProperty);
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

void place(QWidget &widget, const Box &box)
{
    const QRectF kept(box.left, box.top, box.width, box.height);
    widget.setProperty(boxProperty, kept);
    setAt(widget, kept, zoomOf(widget));
}

void zoomWindow(QWidget &window, double factor)
{
    // Read before the property is overwritten, because setFontAt divides by the old factor.
    const double before = zoomOf(window);
    window.setProperty(zoomProperty, factor);
    setFontAt(window, factor, before);
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // findChildren also goes down into dialogs parented to this window, and they and their
        // controls are passed over here.
        if (!belongsTo(*widget, window))
            continue;
        setFontAt(*widget, factor, before);
        if (const QVariant box = widget->property(boxProperty); box.isValid())
            setAt(*widget, box.toRectF(), factor);
    }
}

}  // namespace lumikado::toolkit
