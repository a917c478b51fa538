/*
 * Turns the form's Menu controls into Qt actions in a menu bar and keeps each one in step with its
 * model through a MenuView. buildMenuBar goes over the controls twice: first it collects the menus
 * in form order and marks each one that some other menu names as parent; then it places each menu
 * in its parent's QMenu, or in the bar when it has none, giving parents a QMenu and other entries
 * a plain QAction. Each view applies caption, visibility and enabled state at once and again on
 * later notifications. Triggering an action, or opening a parent's popup, reports a click to the
 * model.
 */
#include "qt/menu_view.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <map>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "qt/text_conversion.h"

namespace qtfront {

using platform::Property;

namespace {

// Has no widget of its own; it counts as alive as long as its QAction exists, which Qt destroys
// together with its owner.
class MenuView final : public ControlView {
  public:
    MenuView(FormView& form, platform::Menu& menu, QAction* action)
        : ControlView(form, menu), menu_(menu), action_(action) {
        QObject::connect(action, &QAction::triggered, action,
                         [this] { fromUser([this] { menu_.userClick(); }); });
        // A parent entry also reports a click just before its popup opens.
        if (QMenu* popup = action->menu())
            QObject::connect(popup, &QMenu::aboutToShow, action,
                             [this] { fromUser([this] { menu_.userClick(); }); });
    }

    QWidget* widget() const override { return nullptr; }
    bool alive() const override { return action_ != nullptr; }
    QAction* action() const { return action_; }

    void apply(Property property, int) override {
        // Once the action is gone, notifications are dropped.
        if (!action_) return;
        switch (property) {
            case Property::Caption:
                action_->setText(toQString(menu_.caption()));
                break;
            case Property::Visible:
                action_->setVisible(menu_.visible());
                break;
            case Property::Enabled:
                action_->setEnabled(menu_.enabled());
                break;
            default:
                break;
        }
    }

  protected:
    void applyOwn() override {
        // The index is not used by this view, so -1 is passed.
        apply(Property::Caption, -1);
        apply(Property::Visible, -1);
        apply(Property::Enabled, -1);
    }

  private:
    platform::Menu& menu_;
    QPointer<QAction> action_;
};

}  // namespace

std::vector<std::unique_ptr<ControlView>> buildMenuBar(FormView& form, platform::Form& model,
                                                       QMenuBar* bar) {
    // A menu missing from this map has no children; the map's default false gives the same answer.
    std::map<const platform::Menu*, bool> hasChildren;
    std::vector<platform::Menu*> menus;
    for (platform::Control* control : model.controls()) {
        if (control->kind() != platform::ControlKind::Menu) continue;
        auto* menu = static_cast<platform::Menu*>(control);
        menus.push_back(menu);
        if (menu->parentMenu() != nullptr) hasChildren[menu->parentMenu()] = true;
    }

    std::map<const platform::Menu*, QMenu*> popups;
    std::vector<std::unique_ptr<ControlView>> views;
    for (platform::Menu* menu : menus) {
        // Looking up an unplaced parent adds a null entry, so owner is null then.
        QWidget* owner = menu->parentMenu() != nullptr
                             ? static_cast<QWidget*>(popups[menu->parentMenu()])
                             : static_cast<QWidget*>(bar);
        // Its children, and theirs in turn, are skipped as well, because a skipped menu never gets
        // a popup.
        if (owner == nullptr) continue;  // declared before its parent
        QAction* action = nullptr;
        if (hasChildren[menu]) {
            auto* popup = new QMenu(owner);
            popups[menu] = popup;
            // A parent's action is its popup's own menu action, so showing or hiding the action
            // shows or hides the whole submenu.
            action = popup->menuAction();
        } else {
            action = new QAction(owner);
        }
        owner->addAction(action);
        auto view = std::make_unique<MenuView>(form, *menu, action);
        // Applied before the view is returned, so the entry shows the model's state before the
        // first notification.
        view->applyAll();
        views.push_back(std::move(view));
    }
    return views;
}

QAction* menuAction(const ControlView& view) {
    // Views other than MenuView give nullptr here.
    if (const auto* menu = dynamic_cast<const MenuView*>(&view)) return menu->action();
    return nullptr;
}

}  // namespace qtfront
