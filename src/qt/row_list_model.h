#pragma once

#include <QAbstractListModel>
#include <functional>

#include "platform/forms/item_list.h"

namespace qtfront {

// The rows of a list or combo box, read straight from the control. Inserts,
// removals and clears are gathered into one reset on the next turn of the event
// loop, so filling a list row by row stays cheap.
class RowListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    RowListModel(const platform::ItemList& rows, bool expandTabs, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Rows were inserted or removed: the view catches up soon.
    void rowsChanged();
    // The rows from `first` to `last` got new texts.
    void rowsReplaced(int first, int last);
    // Catches up now, if rows changed since the last time.
    void flush();
    // True while inserts or removals wait for the next flush().
    bool pending() const { return pending_; }

    // Runs after every catch-up (the view then selects the model's row again).
    std::function<void()> afterReset;

  private:
    const platform::ItemList& rows_;
    bool expandTabs_;
    int shown_;
    bool pending_ = false;
};

}  // namespace qtfront
