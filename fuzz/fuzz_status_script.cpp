// The status-script statements on any script against any status rows. The
// input holds, separated by NUL bytes: the section's flag, its story, its
// script field, then one status row per part.
// What must hold: a run ends, normally or with a run-time error of the
// runtime; rows are only added or rewritten, never removed; and the rows of
// the status window's list box end exactly as the same rows in a plain vector,
// with the same ending and the same jump.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/forms/application.h"
#include "platform/forms/list_controls.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "preview/status_list.h"
#include "preview/status_script.h"

namespace {

using fuzz::check;
using status_script::RunEnd;

class StatusForm : public platform::GlobalForm<StatusForm> {
  public:
    StatusForm() : GlobalForm("StatusForm") {}
    platform::ListBox lstStatis{*this, "lstStatis"};
};

// The sections a script may jump to.
bool sectionExists(const std::string& key) {
    return key == "0012" || key == "0013" || key == "1000";
}

struct Outcome {
    std::optional<RunEnd> end;  // none: a run-time error
    int error = 0;
    std::string jumpedTo;
    bool operator==(const Outcome&) const = default;
};

Outcome run(status_script::StatusTable& table, const status_script::SectionScripts& section) {
    Outcome outcome;
    const auto jumpTo = [&](const std::string& target) {
        check(outcome.jumpedTo.empty(), "a run jumps at most once");
        if (!sectionExists(target)) return false;
        outcome.jumpedTo = target;
        return true;
    };
    try {
        outcome.end = status_script::runSectionScripts(table, section, jumpTo);
    } catch (const platform::RuntimeError& error) {
        outcome.error = error.number();
    }
    check(outcome.end != RunEnd::Jumped || !outcome.jumpedTo.empty(), "a jump has a target");
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::vector<std::string> parts =
        platform::split(fuzz::bytes(data, size), std::string_view("\0", 1));
    parts.resize(std::max<std::size_t>(parts.size(), 3));
    const status_script::SectionScripts section{parts[0], parts[1], parts[2]};
    const std::vector<std::string> before(parts.begin() + 3, parts.end());

    status_script::StatusRows plain(before);
    const Outcome plainOutcome = run(plain, section);

    platform::ListBox& list = StatusForm::instance().lstStatis;
    list.clear();
    for (const std::string& row : before) list.addItem(row);
    StatusList listed(list);
    const Outcome listOutcome = run(listed, section);

    check(plainOutcome == listOutcome, "the list box and the vector end alike");
    check(plain.rows.size() >= before.size(), "no row is removed");
    check(list.listCount() == static_cast<int>(plain.rows.size()), "as many rows in both");
    for (int row = 0; row < list.listCount(); ++row)
        check(list.list(row) == plain.rows[row], "the same rows in both");
    return 0;
}
