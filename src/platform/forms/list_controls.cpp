/*
 * Keeps a list's rows in items_, the selected row in listIndex_ (-1 for none) and the last added
 * row in newIndex_, and reports each change to the front end through notify. Inserts and removals
 * shift listIndex_ so that it keeps pointing at the same row. ComboBox keeps its edit text in step
 * through the three virtual hooks. User actions run through Application::runUserEvent.
 */
#include "platform/forms/list_controls.h"

#include "platform/forms/application.h"
#include "platform/runtime_error.h"

namespace platform {

int ListControl::listCount() const {
    touch();
    return items_.count();
}

std::string ListControl::list(int index) const {
    touch();
    // Reading outside the list gives an empty string, while setList and itemData raise an error
    // there.
    if (index < 0 || index >= items_.count()) return {};
    return std::string(items_.row(index).text);
}

void ListControl::setList(int index, std::string text) {
    touch();
    if (index < 0 || index >= items_.count()) raiseError(err::InvalidPropertyArrayIndex);
    items_.setText(index, text);
    notify(Property::ItemChanged, index);
}

void ListControl::rowInserted(int index) {
    newIndex_ = index;
    // Keeps the selection on the same row. With row 2 selected, an insert at 2 moves it to 3, and
    // an insert at 3 leaves it at 2.
    if (listIndex_ >= index) ++listIndex_;
    notify(Property::ItemInserted, index);
}

void ListControl::addItem(std::string text) {
    touch();
    if (sorted_) {
        rowInserted(items_.insertSorted(text));
    } else {
        const int index = items_.count();
        items_.insertAt(index, text);
        rowInserted(index);
    }
}

void ListControl::addItem(std::string text, int index) {
    touch();
    if (index < 0 || index > items_.count()) raiseError(err::InvalidArgument);
    items_.insertAt(index, text);
    rowInserted(index);
}

void ListControl::removeItem(int index) {
    touch();
    if (index < 0 || index >= items_.count()) raiseError(err::InvalidArgument);
    items_.removeAt(index);
    newIndex_ = -1;
    const bool selectedRemoved = listIndex_ == index;
    // With row 4 selected, removing row 2 moves the selection to 3; removing row 4 itself leaves
    // nothing selected.
    if (selectedRemoved) listIndex_ = -1;
    if (listIndex_ > index) --listIndex_;
    notify(Property::ItemRemoved, index);
    // The hook runs only when the selected row went, and only after the ItemRemoved notice.
    if (selectedRemoved) selectedRowRemoved();
}

void ListControl::clear() {
    touch();
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    notify(Property::ItemsCleared);
    listCleared();
}

void ListControl::setRows(std::vector<ItemList::Row> rows) {
    ItemList list;
    list.assign(std::move(rows));
    setRows(list);
}

void ListControl::setRows(const ItemList& rows) {
    clear();
    // An empty source leaves the list as clear() did: newIndex is -1 and only ItemsCleared is
    // sent.
    if (rows.count() == 0) return;
    items_ = rows;
    newIndex_ = items_.count() - 1;
    notify(Property::ItemInserted, newIndex_);
}

void ListControl::editRows(const std::function<void(ItemList&)>& edit) {
    touch();
    const std::uint64_t before = items_.revision();
    edit(items_);
    const bool wasSelected = listIndex_ >= 0;
    listIndex_ = -1;
    newIndex_ = items_.count() - 1;
    listCleared();
    // An unchanged revision means the edit touched no row, so no clear or insert notices are sent;
    // only a selection that was dropped is reported.
    if (items_.revision() != before) {
        notify(Property::ItemsCleared);
        if (newIndex_ >= 0) notify(Property::ItemInserted, newIndex_);
    } else if (wasSelected) {
        notify(Property::ListIndex);
    }
}

int ListControl::newIndex() const {
    touch();
    return newIndex_;
}

int32_t ListControl::itemData(int index) const {
    touch();
    if (index < 0 || index >= items_.count()) raiseError(err::InvalidPropertyArrayIndex);
    return items_.row(index).data;
}

void ListControl::setItemData(int index, int32_t value) {
    touch();
    if (index < 0 || index >= items_.count()) raiseError(err::InvalidPropertyArrayIndex);
    items_.setData(index, value);
}

int ListControl::listIndex() const {
    touch();
    return listIndex_;
}

void ListControl::setListIndex(int index) {
    touch();
    // -1 deselects. A value equal to the current one is accepted and still fires Click. The hook
    // runs first, so a combo box's text and its Change come before the ListIndex notice and Click.
    if (index < -1 || index >= items_.count()) raiseError(err::InvalidPropertyValue);
    listIndex_ = index;
    selectionChanged();
    notify(Property::ListIndex);
    fire(onClick);
}

void ListControl::setSelectionSilently(int index) {
    // Neither the selectionChanged hook nor Click runs here; ComboBox::setText sets its text
    // itself right after.
    listIndex_ = index;
    notify(Property::ListIndex);
}

void ListControl::userSelect(int index) {
    Application::get().runUserEvent([this, index] { setListIndex(index); });
}

void ListControl::userDoubleClick() {
    Application::get().runUserEvent([this] { fire(onDblClick); });
}

void ListControl::saveDesign() {
    Control::saveDesign();
    designItems_ = items_;
    designListIndex_ = listIndex_;
    designNewIndex_ = newIndex_;
}

void ListControl::restoreDesign() {
    Control::restoreDesign();
    items_ = designItems_;
    listIndex_ = designListIndex_;
    newIndex_ = designNewIndex_;
}

ListBox::ListBox(Form& form, std::string name, int index)
    : ListControl(form, ControlKind::ListBox, std::move(name), index) {}

ComboBox::ComboBox(Form& form, std::string name, int index)
    : ListControl(form, ControlKind::ComboBox, std::move(name), index) {}

const std::string& ComboBox::text() const {
    touch();
    return text_;
}

int ComboBox::findExact(const std::string& value) const {
    return rows().findFirst([&](const ItemList::RowView& row) { return row.text == value; });
}

void ComboBox::setText(std::string value) {
    touch();
    const int match = findExact(value);
    // Matching is exact. With rows "Rot" and "Blau", setting "blau" fails on a drop-down list,
    // while an editable combo takes the text and selects nothing.
    if (style_ == ComboStyle::DropDownList && match < 0 && !value.empty())
        raiseError(err::PropertyReadOnly);
    setSelectionSilently(match);
    setEditText(std::move(value));
}

void ComboBox::setEditText(std::string value) {
    // Equal text does nothing, so Change fires only on a real change.
    if (value == text_) return;
    text_ = std::move(value);
    notify(Property::Text);
    fire(onChange);
}

void ComboBox::selectionChanged() {
    const int index = ListControl::listIndexRaw();
    setEditText(index >= 0 ? std::string(rows().row(index).text) : std::string());
}

void ComboBox::listCleared() {
    setEditText({});
}

void ComboBox::selectedRowRemoved() {
    // An editable combo keeps its typed text when its selected row is removed.
    if (style_ == ComboStyle::DropDownList) setEditText({});
}

void ComboBox::userEdit(std::string value) {
    Application::get().runUserEvent([&] { setText(std::move(value)); });
}

void ComboBox::saveDesign() {
    ListControl::saveDesign();
    designText_ = text_;
}

void ComboBox::restoreDesign() {
    ListControl::restoreDesign();
    text_ = designText_;
}

}  // namespace platform
