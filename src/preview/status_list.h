#pragma once

#include <string>
#include <utility>

#include "platform/forms/list_controls.h"
#include "preview/status_script.h"

// The status variables as the scripts see them: the rows of a list box (the
// status window's list).
class StatusList : public status_script::StatusTable {
  public:
    explicit StatusList(platform::ListBox& list) : list_(list) {}
    int rowCount() const override { return list_.listCount(); }
    std::string rowText(int row) const override { return list_.list(row); }
    void appendRow(std::string text) override { list_.addItem(std::move(text)); }
    void replaceRow(int row, std::string text) override { list_.setList(row, std::move(text)); }

  private:
    platform::ListBox& list_;
};
