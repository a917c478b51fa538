// List boxes (QListView) and combo boxes (QComboBox) over the control's rows.
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "platform/forms/list_controls.h"
#include "qt/control_view_factory.h"
#include "qt/row_list_model.h"
#include "qt/tab_stop_delegate.h"
#include "qt/text_conversion.h"

namespace qtfront {

using platform::Property;

namespace {

// What both kinds share: the row model follows the row notifications.
class ListControlView : public ControlView {
  public:
    ListControlView(FormView& form, platform::ListControl& list) : ControlView(form, list) {}

    // Insertions, removals and clears make the model recount its rows; a changed item refreshes
    // only its own row, index..index. For ListIndex the row model is flushed before the subclass
    // applies the index.
    void apply(Property property, int index) override {
        switch (property) {
            case Property::ItemInserted:
            case Property::ItemRemoved:
            case Property::ItemsCleared:
                if (rows_) rows_->rowsChanged();
                break;
            case Property::ItemChanged:
                if (rows_) rows_->rowsReplaced(index, index);
                break;
            case Property::ListIndex:
                if (rows_) rows_->flush();
                applyListIndex();
                break;
            default:
                ControlView::apply(property, index);
        }
    }

  protected:
    // Lists take their colours from the Base and Text palette roles, as Qt's item views do.
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }

    // Must be called once with the row model; after each model reset the model's index is applied
    // again, because a reset takes the view's selection with it.
    void watchRows(RowListModel* rows) {
        rows_ = rows;
        rows_->afterReset = [this] {
            if (!detached()) applyListIndex();
        };
    }
    // Each kind brings its own way of showing the model's list index in its widget.
    virtual void applyListIndex() = 0;

    // A QPointer, so it reads null once the model is destroyed with its widget; every use checks
    // it.
    QPointer<RowListModel> rows_;
};

// A list that leaves the choice of a row to the user: the keyboard focus
// arriving gives it no current row, so the first arrow key picks the first row.
// Meanwhile a focus rectangle round the top row in view shows where the focus
// is. It also reports a click on the row that is selected already, which
// changes no selection.
class RowListView final : public QListView {
  public:
    using QListView::QListView;
    // Called with the row number when the left button is pressed and released on a row that was
    // already selected.
    std::function<void(int row)> onClickOnSelectedRow;

  protected:
    void focusInEvent(QFocusEvent* event) override {
        QListView::focusInEvent(event);
        // The base handler may make a row current as the focus arrives; with nothing selected that
        // is undone, so no row is current.
        if (!selectionModel()->hasSelection()) selectionModel()->clearCurrentIndex();
        // Repaints so paintEvent draws or removes the focus rectangle; focusOutEvent does the same
        // for leaving.
        viewport()->update();
    }

    void focusOutEvent(QFocusEvent* event) override {
        QListView::focusOutEvent(event);
        viewport()->update();
    }

    void paintEvent(QPaintEvent* event) override {
        QListView::paintEvent(event);
        // Draws only while focused and with no current row; otherwise nothing extra is painted
        // here.
        if (!hasFocus() || currentIndex().isValid()) return;
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Styles that show focus frames only after keyboard use draw this one at once because of
        // State_KeyboardFocusChange.
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = palette().color(QPalette::Base);
        focus.rect = topRowRect();
        QPainter painter(viewport());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    void mousePressEvent(QMouseEvent* event) override {
        // Recorded before the base handler changes the selection, as afterwards every pressed row
        // would count as selected; the persistent index follows the row if rows move before
        // release.
        const QModelIndex pressed = indexAt(event->position().toPoint());
        pressedSelected_ = pressed.isValid() && selectionModel()->isSelected(pressed)
                               ? QPersistentModelIndex(pressed)
                               : QPersistentModelIndex();
        QListView::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPersistentModelIndex pressed = pressedSelected_;
        pressedSelected_ = QPersistentModelIndex();
        QListView::mouseReleaseEvent(event);
        // Only a left-button release on the same row counts: a press on an unselected row, or
        // dragging off the row before release, reports nothing through this path.
        if (event->button() != Qt::LeftButton || !pressed.isValid()) return;
        if (indexAt(event->position().toPoint()) == pressed && onClickOnSelectedRow)
            onClickOnSelectedRow(pressed.row());
    }

  private:
    // The top row in view across the whole width, or where the first row would
    // stand in an empty list.
    QRect topRowRect() const {
        // indexAt(0, 0) is the row at the viewport's top-left. In an empty list the rectangle is
        // one font line plus 2 pixels high at y 0, e.g. a 16-pixel font gives (0, 0, width, 18).
        const QModelIndex top = indexAt(QPoint(0, 0));
        const int height = top.isValid() ? visualRect(top).height() : fontMetrics().height() + 2;
        const int y = top.isValid() ? visualRect(top).top() : 0;
        return QRect(0, y, viewport()->width(), height);
    }

    // Empty unless the last press landed on an already-selected row; cleared again at each
    // release.
    QPersistentModelIndex pressedSelected_;
};

class ListBoxView final : public ListControlView {
  public:
    ListBoxView(FormView& form, platform::ListBox& list, QWidget* parent)
        : ListControlView(form, list), list_(list), view_(new RowListView(parent)) {
        // Uniform sizes spare the view measuring every row; with no horizontal scroll bar, no
        // eliding and no wrapping, a long row is simply cut at the right edge.
        view_->setUniformItemSizes(true);
        view_->setSelectionMode(QAbstractItemView::SingleSelection);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->setTextElideMode(Qt::ElideNone);
        view_->setWordWrap(false);
        // The model is parented to the view and dies with it, which the QPointer in rows_ notices;
        // tabs in the rows are expanded and TabStopDelegate paints them.
        auto* rows = new RowListModel(list.rows(), /*expandTabs=*/true, view_);
        view_->setModel(rows);
        view_->setItemDelegate(new TabStopDelegate(view_));
        watchRows(rows);
        // A row becomes selected only by the user's click or key: the model's
        // own selections are applied under `applying_`.
        QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, view_,
                         [this] { selectionChanged(); });
        // A click on the selected row changes no selection, so it is sent to the model through
        // this callback instead.
        view_->onClickOnSelectedRow = [this](int row) { userPicked(row); };
        QObject::connect(view_, &QListView::doubleClicked, view_,
                         [this] { fromUser([this] { list_.userDoubleClick(); }); });
        // Registered for the view and its viewport, since mouse events arrive at the viewport and
        // key events at the view itself.
        catchUpBeforeInput(view_);
        catchUpBeforeInput(view_->viewport());
    }

    QWidget* widget() const override { return view_; }
    QWidget* focusWidget() const override { return view_; }

    // While the window's painting is held back, the rows' new texts and the
    // selected row wait: a list lays itself out again at every new text, and
    // a chain selects a row at every jump.
    void apply(Property property, int index) override {
        switch (property) {
            case Property::ItemChanged:
                // Each changed row widens replaced_, held back or not; negative indexes are
                // ignored. E.g. rows 7, 3 and 5 give first 3 and last 7, sent later as one range
                // 3..7.
                if (index >= 0) replaced_.add(index);
                if (heldBack()) {
                    hold(property);
                } else if (rows_ && !replaced_.empty()) {
                    rows_->rowsReplaced(replaced_.first, replaced_.last);
                    replaced_ = {};
                }
                break;
            case Property::ListIndex:
                // Not held back: after flushing the rows, an index change that waited is selected
                // outright and scrolled to, even when the view already shows it; otherwise the
                // view selects only if it differs.
                if (!heldBack()) {
                    if (rows_) rows_->flush();
                    if (std::exchange(listIndexWaits_, false))
                        selectListIndex();
                    else
                        applyListIndex();
                } else if (!listIndexWaits_ && (!rows_ || rows_->pending() || !showsListIndex())) {
                    // Once the list would have selected another row, it selects
                    // the model's row anew when it catches up and scrolls to it,
                    // also when the row has changed back meanwhile.
                    listIndexWaits_ = true;
                    hold(property);
                }
                break;
            default:
                ListControlView::apply(property, index);
        }
    }

  protected:
    void applyOwn() override { applyListIndex(); }

    // Selects only when the view does not already show the model's row, so an unchanged index
    // neither moves the selection nor scrolls.
    void applyListIndex() override {
        if (view_ && !showsListIndex()) selectListIndex();
    }

    // The view matches when, for a negative index, the current row is not selected, and for row n
    // the current row is n and selected. E.g. model 2 with row 2 current and selected gives true;
    // row 2 current but unselected gives false.
    bool showsListIndex() const {
        const int row = list_.listIndex();
        QItemSelectionModel* selection = view_->selectionModel();
        const QModelIndex current = selection->currentIndex();
        const bool selected = current.isValid() && selection->isSelected(current);
        return row < 0 ? !selected : (selected && current.row() == row);
    }

    void selectListIndex() {
        if (!view_) return;
        const int row = list_.listIndex();
        QItemSelectionModel* selection = view_->selectionModel();
        // The selection changes made here are the model's own; applying_ makes selectionChanged
        // ignore them.
        applying_ = true;
        if (row < 0) {
            // Clearing removes the selection and the current row, so showsListIndex is true
            // afterwards for a negative index.
            selection->clear();
        } else {
            // The list scrolls to the row below, not on its own.
            view_->setAutoScroll(false);
            selection->setCurrentIndex(view_->model()->index(row, 0),
                                       QItemSelectionModel::ClearAndSelect);
            view_->setAutoScroll(true);
            // Scrolls now, or remembers to scroll in catchUp if the window is held back.
            scrollToCurrent();
        }
        applying_ = false;
    }

    void catchUp() override {
        ListControlView::catchUp();
        // A scroll skipped while held back is done once the view catches up.
        if (scrollHeld_) scrollToCurrent();
    }

  private:
    void scrollToCurrent() {
        // scrollHeld_ stays true until a scroll happens while not held back.
        scrollHeld_ = heldBack();
        if (!scrollHeld_) view_->scrollTo(view_->currentIndex());
    }

    void selectionChanged() {
        // Changes made by selectListIndex, or arriving after the view is detached, are not
        // reported to the model.
        if (applying_ || detached()) return;
        const QModelIndexList selected = view_->selectionModel()->selectedRows();
        if (selected.isEmpty()) {
            // A click below the last row must not take the selection away.
            if (list_.listIndex() >= 0) applyListIndex();
            return;
        }
        // Single selection mode leaves at most one selected row, so the first one is the user's
        // choice.
        userPicked(selected.first().row());
    }

    void userPicked(int row) {
        // The model hears of the choice through fromUser, and applyListIndex is passed as the
        // follow-up that brings the view back to the model's row.
        fromUser([this, row] { list_.userSelect(row); }, [this] { applyListIndex(); });
    }

    // The rows whose texts changed since the view last heard of it.
    struct RowRange {
        // A new range is empty because last < first; the first add sets both ends to that row,
        // e.g. add(4) gives 4..4.
        int first = std::numeric_limits<int>::max();
        int last = -1;
        bool empty() const { return last < first; }
        void add(int row) {
            first = std::min(first, row);
            last = std::max(last, row);
        }
    };

    platform::ListBox& list_;
    QPointer<RowListView> view_;
    // True only while selectListIndex runs.
    bool applying_ = false;
    // True when a scroll was asked for while the window was held back.
    bool scrollHeld_ = false;
    // True while a held-back ListIndex change waits for the catch-up.
    bool listIndexWaits_ = false;
    RowRange replaced_;
};

class ComboBoxView final : public ListControlView {
  public:
    ComboBoxView(FormView& form, platform::ComboBox& combo, QWidget* parent)
        : ListControlView(form, combo), combo_(combo), widget_(new QComboBox(parent)) {
        // Only the DropDownCombo style gets an editable box; every other style offers a pick from
        // the rows only.
        const bool editable = combo.style() == platform::ComboStyle::DropDownCombo;
        widget_->setEditable(editable);
        // With NoInsert, pressing Enter in the edit adds no row to the box's model, which belongs
        // to the control's rows.
        widget_->setInsertPolicy(QComboBox::NoInsert);
        widget_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        widget_->setMinimumContentsLength(1);
        // No completer, so typing is not completed from the rows.
        if (editable) widget_->setCompleter(nullptr);
        auto* rows = new RowListModel(combo.rows(), /*expandTabs=*/false, widget_);
        widget_->setModel(rows);
        if (auto* list = qobject_cast<QListView*>(widget_->view())) list->setUniformItemSizes(true);
        watchRows(rows);
        // activated fires for a user's choice only, not for setCurrentIndex, so the model's own
        // changes do not come back as picks.
        QObject::connect(widget_, &QComboBox::activated, widget_,
                         [this](int row) { userPicked(row); });
        // textEdited fires for typing only, not for setEditText, so the model's text does not echo
        // back as input.
        if (QLineEdit* edit = widget_->lineEdit())
            QObject::connect(edit, &QLineEdit::textEdited, widget_, [this] { userTyped(); });
    }

    QWidget* widget() const override { return widget_; }
    QWidget* focusWidget() const override { return widget_; }

    void apply(Property property, int index) override {
        if (property == Property::Text)
            applyText();
        else
            ListControlView::apply(property, index);
    }

  protected:
    void applyOwn() override {
        applyListIndex();
        applyText();
    }

    void applyListIndex() override {
        if (!widget_) return;
        const int row = combo_.listIndex();
        // Set only when different, and with the box's signals blocked; a negative row leaves no
        // item current.
        if (widget_->currentIndex() != row) {
            const QSignalBlocker blocker(widget_);
            widget_->setCurrentIndex(row);
        }
        // In an editable box choosing a row also replaces the edit text, so the model's text is
        // put back afterwards.
        applyText();
    }

  private:
    void applyText() {
        // Only an editable box shows a text apart from the chosen row.
        if (!widget_ || !widget_->isEditable()) return;
        const QString shown = toQString(combo_.text());
        // An equal text is left alone, which keeps the user's caret and selection in the edit.
        if (widget_->currentText() == shown) return;
        const QSignalBlocker blocker(widget_);
        widget_->setEditText(shown);
    }

    void userPicked(int row) {
        fromUser([this, row] { combo_.userSelect(row); }, [this] { applyListIndex(); });
    }

    void userTyped() {
        QLineEdit* edit = widget_->lineEdit();
        // The caret is saved before the model sees the edit, since the follow-up may put the text
        // back and move it; it is then restored at the same place.
        const int caret = edit->cursorPosition();
        std::string text = fromQString(edit->text());
        fromUser([&] { combo_.userEdit(std::move(text)); },
                 [this, caret] {
                     applyListIndex();
                     if (QLineEdit* line = widget_->lineEdit()) line->setCursorPosition(caret);
                 });
    }

    platform::ComboBox& combo_;
    QPointer<QComboBox> widget_;
};

}  // namespace

std::unique_ptr<ControlView> makeListBoxView(FormView& form, platform::ListBox& list,
                                             QWidget* parent) {
    return std::make_unique<ListBoxView>(form, list, parent);
}

std::unique_ptr<ControlView> makeComboBoxView(FormView& form, platform::ComboBox& combo,
                                              QWidget* parent) {
    return std::make_unique<ComboBoxView>(form, combo, parent);
}

}  // namespace qtfront
