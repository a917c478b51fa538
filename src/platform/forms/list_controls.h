#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/item_list.h"

namespace platform {

// Rows, selection and item data shared by list boxes and combo boxes.
// AddItem, RemoveItem, Clear and List(i) = ... fire nothing; every assignment of
// ListIndex fires Click, also for the value it already has.
class ListControl : public Control {
  public:
    using Control::Control;

    bool sorted() const { return sorted_; }
    void setSorted(bool value) { sorted_ = value; }  // design only

    int listCount() const;
    // The row's text; "" for an index outside the list.
    std::string list(int index) const;
    // Replaces a row in place (no re-sort, selection kept); error 381 outside the list.
    void setList(int index, std::string text);
    // Adds a row: at the sorted place, at the end, or at the given index.
    void addItem(std::string text);
    void addItem(std::string text, int index);  // error 5 outside 0..ListCount
    void removeItem(int index);                 // error 5 outside the list
    void clear();
    // Replaces every row at once, as Clear and one AddItem at the end per row
    // would, without sorting: the rows must already stand in the list's order.
    // Fires nothing; nothing is selected afterwards.
    void setRows(std::vector<ItemList::Row> rows);
    // The same with the rows of another item list; the two share one store of
    // the rows until either changes, so lists that offer the same long
    // choice hold it once.
    void setRows(const ItemList& rows);
    // Changes a few rows in place and leaves the list as setRows with the
    // changed rows would: nothing selected, NewIndex on the last row. The edit
    // must keep the rows in the list's order. Fires nothing; tells the front
    // end only what changed (rows left as they were are not shown again).
    void editRows(const std::function<void(ItemList&)>& edit);
    int newIndex() const;

    int32_t itemData(int index) const;  // error 381 outside the list
    void setItemData(int index, int32_t value);

    int listIndex() const;  // -1 when nothing is selected
    // Error 380 outside -1..ListCount-1; fires Click.
    void setListIndex(int index);

    bool focusable() const override { return true; }

    std::function<void()> onClick;
    std::function<void()> onDblClick;

    // The user picks a row (mouse or arrow keys): selects it and fires Click.
    void userSelect(int index);
    void userDoubleClick();

    // Direct row access for the front end (does not load the form).
    const ItemList& rows() const { return items_; }

    void saveDesign() override;
    void restoreDesign() override;

  protected:
    // Hooks for combo boxes, which keep an edit text beside the rows.
    virtual void selectionChanged() {}
    virtual void listCleared() {}
    virtual void selectedRowRemoved() {}
    void setSelectionSilently(int index);
    int listIndexRaw() const { return listIndex_; }

  private:
    void rowInserted(int index);

    ItemList items_, designItems_;
    bool sorted_ = false;
    int listIndex_ = -1, designListIndex_ = -1;
    int newIndex_ = -1, designNewIndex_ = -1;
};

class ListBox : public ListControl {
  public:
    ListBox(Form& form, std::string name, int index = -1);
};

enum class ComboStyle { DropDownCombo, DropDownList };

class ComboBox : public ListControl {
  public:
    ComboBox(Form& form, std::string name, int index = -1);

    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle value) { style_ = value; }

    // The edit text; for a drop-down list the selected row's text or "".
    const std::string& text() const;
    // An editable combo takes any text and selects the first row equal to it
    // (exactly), or none. A drop-down list selects such a row or fails (error 383).
    void setText(std::string value);

    std::function<void()> onChange;

    // Typing into an editable combo.
    void userEdit(std::string value);

    void saveDesign() override;
    void restoreDesign() override;

  protected:
    void selectionChanged() override;
    void listCleared() override;
    void selectedRowRemoved() override;

  private:
    int findExact(const std::string& value) const;
    void setEditText(std::string value);
    ComboStyle style_ = ComboStyle::DropDownCombo;
    std::string text_, designText_;
};

}  // namespace platform
