// SPDX-License-Identifier: MIT
#include "toolkit/menu_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QHash>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QPointer>
#include <QStyle>

namespace lumikado::toolkit {

namespace {

// Gives Qt's accessibility layer its own account of menus, and repeats the focus in a menu reached
// from its neighbour. Qt calls the factory menuAccess(), which wraps a QMenu in a MenuAccess; that
// makes a MenuItemAccess for an action when first asked and keeps its id for later calls. Names of
// items that open a menu come from one shared pattern, set by describeMenusToReaders().
// Separately, retellMenusOpenedBeside() follows key and mouse events and the menus' signals, then
// sends a focus event whose child number is an index into the menu's actions.
QString &opensMenuPattern()
{
    static QString pattern = QStringLiteral("%1");
    return pattern;
}

// After a removal the loop steps over the character that moved into the gap, which is how "R&&D"
// keeps one "&" and becomes "R&D", while "&Open" becomes "Open".
QString withoutMnemonic(QString text)
{
    // "&&" stays one "&"; any other "&" marks the letter after it.
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('&'))
            text.remove(i, 1);
    return text;
}

// One item of a menu, as Qt's own describes it but for its role and name.
class MenuItemAccess final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccess(QMenu *owner, QAction *action) : m_owner(owner), m_action(action) {}

    // Both members are QPointers, so this turns false by itself once the menu or the action is
    // destroyed.
    bool isValid() const override { return m_owner && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_owner ? m_owner->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface *child(int index) const override
    {
        // A submenu is the item's one child, at index 0; childCount() and indexOfChild() must
        // agree with this.
        return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu()) : nullptr;
    }
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = withoutMnemonic(m_action->text());
            // With the pattern "%1, submenu", "&Difficulty" is told as "Difficulty, submenu".
            // Until a pattern is set, "%1" leaves the name as it is.
            return m_action->menu() ? opensMenuPattern().arg(name) : name;
        }
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_owner)
            return {};
        // actionGeometry() is in the menu's coordinates, while accessibility rectangles are in
        // screen coordinates.
        const QRect r = m_owner->actionGeometry(m_action);
        return QRect(m_owner->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        if (m_action->isSeparator())
            return QAccessible::Separator;
        // A checkable item outside an exclusive group stays a MenuItem; its check is told through
        // state() alone.
        if (m_action->isCheckable() && m_action->actionGroup() && m_action->actionGroup()->isExclusive())
            return QAccessible::RadioButton;
        return QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_owner || !m_owner->isVisible() || !m_action->isVisible())
            s.invisible = true;
        if (m_owner && m_owner->activeAction() == m_action)
            s.focused = true;
        s.focusable = !m_action->isSeparator();
        if (m_action->isSeparator() || !m_action->isEnabled())
            s.disabled = true;
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        if (m_action->menu())
            s.hasPopup = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the action methods below through this cast; without it the item would offer no
        // actions.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (m_action->isSeparator())
            return {};
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        // A request can come after the menu is gone or while the item is disabled; it is then
        // dropped.
        if (!m_owner || !m_action->isEnabled())
            return;
        if (name == pressAction()) {
            m_owner->setActiveAction(m_action);
            // trigger() runs directly connected slots before it returns, so the menu closes after
            // they are done.
            m_action->trigger();
            m_owner->close();
        } else if (name == showMenuAction()) {
            m_owner->setActiveAction(m_action);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override
    {
        const QKeySequence key = m_action->shortcut();
        return key.isEmpty() ? QStringList() : QStringList{key.toString(QKeySequence::NativeText)};
    }

private:
    QPointer<QMenu> m_owner;
    QPointer<QAction> m_action;
};

// A menu whose children are its items as above, in the order of its
// actions, as the focus events it sends count them.
class MenuAccess final : public QAccessibleWidget {
public:
    explicit MenuAccess(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}
    ~MenuAccess() override
    {
        // The items were registered by hand, so they are removed from Qt's cache, and deleted, by
        // id here.
        for (const QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return withoutMnemonic(menu()->title());
        return QAccessibleWidget::text(t);
    }
    // Separators and hidden actions count too, so that a child's index is its index in actions().
    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> actions = menu()->actions();
        if (index < 0 || index >= actions.size())
            return nullptr;
        QAction *action = actions[index];
        // An action keeps one interface for as long as this object lives: a second one would be
        // registered under another id, and a reader would take it for a different item.
        if (const auto found = m_items.constFind(action); found != m_items.cend())
            return QAccessible::accessibleInterface(*found);
        auto *item = new MenuItemAccess(menu(), action);
        m_items.insert(action, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // An object that is no action casts to null, which is not found in the list and gives -1.
        return child ? static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? child(static_cast<int>(menu()->actions().indexOf(action))) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        QAction *active = menu()->activeAction();
        return active ? child(static_cast<int>(menu()->actions().indexOf(active))) : nullptr;
    }

private:
    // The cast holds because menuAccess() constructs this class for a QMenu only.
    QMenu *menu() const { return static_cast<QMenu *>(object()); }
    mutable QHash<QAction *, QAccessible::Id> m_items;
};

QAccessibleInterface *menuAccess(const QString &className, QObject *object)
{
    // Qt asks with the object's own class name first, then with those of its base classes, so
    // subclasses of QMenu can be matched here too.
    if (className == QLatin1String("QMenu"))
        if (auto *menu = qobject_cast<QMenu *>(object))
            return new MenuAccess(menu);
    return nullptr;
}

// Whether the last press was of a key: a menu opened by the mouse starts
// with no item, as everywhere.
class LastPress final : public QObject {
public:
    using QObject::QObject;
    bool byKey = false;
    bool leftAMenu = false;  // a menu of the bar closed in the event being handled

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Moving the mouse also ends a key's turn. Events are only looked at, and go on to their
        // receivers.
        if (event->type() == QEvent::KeyPress)
            byKey = true;
        else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)
            byKey = false;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void retellMenusOpenedBeside(QMenuBar &bar)
{
    // As a child of the bar it goes when the bar does, and its event filter with it.
    auto *last = new LastPress(&bar);
    qApp->installEventFilter(last);
    // Only menus already in the bar are connected, so this is called after the bar is filled.
    for (QAction *item : bar.actions())
        if (QMenu *menu = item->menu()) {
            QObject::connect(menu, &QMenu::aboutToHide, last, [last] {
                last->leftAMenu = true;
                // The flag lasts until control is back in the event loop: a neighbour that opens
                // while the same key press is handled still sees it set, a menu opened later does
                // not.
                QTimer::singleShot(0, last, [last] { last->leftAMenu = false; });
            });
            QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, last] {
                if (!last->byKey || !last->leftAMenu)
                    return;
                // After the focus has gone back and forth.
                QTimer::singleShot(0, menu, [menu] {
                    // The menu may have closed or lost its active item before the timer ran.
                    if (!menu->isVisible() || !menu->activeAction() || !QAccessible::isActive())
                        return;
                    QAccessibleEvent focus(menu, QAccessible::Focus);
                    // The number is the action's index, which MenuAccess::child() turns back into
                    // the same item.
                    focus.setChild(static_cast<int>(menu->actions().indexOf(menu->activeAction())));
                    QAccessible::updateAccessibility(&focus);
                });
            });
        }
}

void describeMenusToReaders(const QString &opensMenu)
{
    opensMenuPattern() = opensMenu;
    // A local static is initialised once, so the factory is installed on the first call, while the
    // line above replaces the words on each.
    static const bool installed = (QAccessible::installFactory(menuAccess), true);
    static_cast<void>(installed);
}

}  // namespace lumikado::toolkit
