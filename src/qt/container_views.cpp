// Containers: frames, picture boxes and tab controls. Their children are placed
// relative to the container's top left corner.
#include <QGroupBox>
#include <QPointer>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <vector>

#include "platform/forms/controls.h"
#include "qt/appearance.h"
#include "qt/control_view_factory.h"
#include "qt/form_view.h"
#include "qt/simple_widgets.h"
#include "qt/text_conversion.h"

namespace qtfront {

using platform::Property;

namespace {

// A group box whose title follows the model's caption; every child goes straight into the group
// box, whatever page it names.
class FrameView final : public ControlView {
  public:
    FrameView(FormView& form, platform::Frame& frame, QWidget* parent)
        : ControlView(form, frame), frame_(frame), widget_(new QGroupBox(parent)) {}

    QWidget* widget() const override { return widget_; }
    QWidget* childParent(int) const override { return widget_; }

    void apply(Property property, int index) override {
        if (property == Property::Caption)
            applyCaption();
        else
            ControlView::apply(property, index);
    }

  protected:
    // Makes applyColors turn on autoFillBackground, so the back colour fills the box.
    bool paintsBackground() const override { return true; }
    void applyOwn() override { applyCaption(); }

  private:
    void applyCaption() {
        if (widget_) widget_->setTitle(toQString(frame_.caption()));
    }

    platform::Frame& frame_;
    QPointer<QGroupBox> widget_;
};

class PictureBoxView final : public ControlView {
  public:
    PictureBoxView(FormView& form, platform::PictureBox& box, QWidget* parent)
        : ControlView(form, box), box_(box), widget_(new PicturePanel(parent)) {
        // The border is read once, when the view is built; apply does not look at it again.
        if (box.border()) widget_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }

    QWidget* widget() const override { return widget_; }
    QWidget* focusWidget() const override { return widget_; }
    QWidget* childParent(int) const override { return widget_; }
    // Children sit inside the sunken frame: applyGeometry shifts each child by this corner of the
    // contents.
    QPoint childOffset() const override {
        return widget_ ? widget_->contentsRect().topLeft() : QPoint();
    }

    void apply(Property property, int index) override {
        if (property == Property::Picture)
            applyPicture();
        else
            ControlView::apply(property, index);
    }

  protected:
    bool paintsBackground() const override { return true; }
    void applyOwn() override { applyPicture(); }

  private:
    void applyPicture() {
        if (!widget_) return;
        widget_->showPictureOf(box_);
    }

    platform::PictureBox& box_;
    QPointer<PicturePanel> widget_;
};

// A tab bar over pages that each cover the whole control; only the page in
// front is shown.
class TabControlWidget : public QWidget {
  public:
    // One empty tab and one page for each model tab; captions come later through applyCaption. The
    // bar is raised because the pages, created after it, would otherwise stack above it and hide
    // it.
    TabControlWidget(int pages, QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
        // The base line is left out because paintEvent draws the tab frame itself.
        bar_->setDrawBase(false);
        bar_->setExpanding(false);
        bar_->setUsesScrollButtons(true);
        for (int i = 0; i < pages; ++i) {
            bar_->addTab(QString());
            pages_.push_back(new QWidget(this));
        }
        bar_->raise();
    }

    QTabBar* bar() const { return bar_; }
    // An index out of range gives nullptr, which childParent passes on.
    QWidget* page(int index) const {
        return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index] : nullptr;
    }
    void showPage(int index) {
        // An index outside the pages hides every page.
        for (int i = 0; i < static_cast<int>(pages_.size()); ++i) pages_[i]->setVisible(i == index);
    }

  protected:
    // The bar keeps its preferred height along the top, while each page covers the whole control,
    // bar included, so children are placed from the control's own top left corner.
    void resizeEvent(QResizeEvent*) override {
        bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
        for (QWidget* page : pages_) page->setGeometry(rect());
    }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.tabBarSize = bar_->sizeHint();
        // The frame starts one pixel above the bar's bottom edge, so the tabs overlap its top
        // line.
        option.rect = rect().adjusted(0, bar_->sizeHint().height() - 1, 0, 0);
        painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
    }

  private:
    QTabBar* bar_;
    std::vector<QWidget*> pages_;
};

class TabControlView final : public ControlView {
  public:
    TabControlView(FormView& form, platform::TabControl& tabs, QWidget* parent)
        : ControlView(form, tabs),
          tabs_(tabs),
          widget_(new TabControlWidget(tabs.tabCount(), parent)) {
        // With the widget as context, the connection is dropped once the widget is destroyed.
        QObject::connect(widget_->bar(), &QTabBar::currentChanged, widget_,
                         [this](int page) { userPicked(page); });
    }

    QWidget* widget() const override { return widget_; }
    // Keyboard focus sits on the tab bar, so the tabs are what Tab and the arrow keys reach.
    QWidget* focusWidget() const override { return widget_ ? widget_->bar() : nullptr; }
    QWidget* childParent(int page) const override {
        return widget_ ? widget_->page(page) : nullptr;
    }

    void apply(Property property, int index) override {
        if (property == Property::Caption)
            applyCaption(index);
        else if (property == Property::Tab)
            applyTab();
        else
            ControlView::apply(property, index);
    }

  protected:
    void applyOwn() override {
        // Sets each tab's caption, then brings the bar and the shown page to the model's tab.
        for (int page = 0; page < tabs_.tabCount(); ++page) applyCaption(page);
        applyTab();
    }

  private:
    void applyCaption(int page) {
        // A page outside the bar's tab count is ignored, so a caption for a tab that was never
        // built does nothing.
        if (!widget_ || page < 0 || page >= widget_->bar()->count()) return;
        widget_->bar()->setTabText(page, toQString(tabs_.tabCaption(page)));
    }

    void applyTab() {
        if (!widget_) return;
        const int page = tabs_.tab();
        // The signal blocker keeps this change from reaching userPicked, which would hand the
        // model's own choice back to it as a user selection.
        if (widget_->bar()->currentIndex() != page) {
            const QSignalBlocker blocker(widget_->bar());
            widget_->bar()->setCurrentIndex(page);
        }
        formView().buildControlsInFront();
        // Shows only the page of the model's tab; when that index is outside the pages, none is
        // shown.
        widget_->showPage(page);
    }

    void userPicked(int page) {
        // After the model handles the pick, applyTab sets the bar to whatever tab the model now
        // holds, so a pick the model refuses or changes is undone on screen.
        fromUser([this, page] { tabs_.userSelectTab(page); }, [this] { applyTab(); });
    }

    platform::TabControl& tabs_;
    QPointer<TabControlWidget> widget_;
};

}  // namespace

std::unique_ptr<ControlView> makeFrameView(FormView& form, platform::Frame& frame,
                                           QWidget* parent) {
    return std::make_unique<FrameView>(form, frame, parent);
}

std::unique_ptr<ControlView> makePictureBoxView(FormView& form, platform::PictureBox& box,
                                                QWidget* parent) {
    return std::make_unique<PictureBoxView>(form, box, parent);
}

std::unique_ptr<ControlView> makeTabControlView(FormView& form, platform::TabControl& tabs,
                                                QWidget* parent) {
    return std::make_unique<TabControlView>(form, tabs, parent);
}

}  // namespace qtfront
