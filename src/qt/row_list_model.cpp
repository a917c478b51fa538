/*
 * Shows a platform::ItemList to Qt views without copying it: data reads each row's text from the
 * list whenever it is asked. shown_ is the row count the view was last told. rowsChanged only sets
 * pending_ and schedules flush, and flush then publishes the list's current count with one reset.
 */
#include "qt/row_list_model.h"

#include <QTimer>
#include <algorithm>

#include "qt/tab_stop_delegate.h"
#include "qt/text_conversion.h"

namespace qtfront {

RowListModel::RowListModel(const platform::ItemList& rows, bool expandTabs, QObject* parent)
    : QAbstractListModel(parent), rows_(rows), expandTabs_(expandTabs), shown_(rows.count()) {}

int RowListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
    // The list can shrink before the pending reset runs, so rows past its current count return
    // nothing.
    if (!index.isValid() || index.row() >= rows_.count()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != kTabbedTextRole) return {};
    const std::string_view text = rows_.row(index.row()).text;
    if (role == Qt::EditRole) return toQString(text);
    const std::string_view shown = shownPart(text);
    if (role == kTabbedTextRole) return toTabbedRowText(shown);
    return expandTabs_ ? toListRowText(shown) : toQString(shown);
}

void RowListModel::rowsChanged() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] { flush(); });
}

void RowListModel::rowsReplaced(int first, int last) {
    // Clamping to shown_ keeps dataChanged within the rows the view knows; with shown_ at 0, last
    // becomes -1 and nothing is emitted.
    last = std::min(last, shown_ - 1);
    if (pending_ || first < 0 || first > last) return;
    emit dataChanged(index(first), index(last));
}

void RowListModel::flush() {
    if (!pending_) return;
    pending_ = false;
    beginResetModel();
    shown_ = rows_.count();
    endResetModel();
    if (afterReset) afterReset();
}

}  // namespace qtfront
