#include "support/scripted_hosts.h"

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/runtime_error.h"

namespace harness {

using platform::MsgButtons;
using platform::MsgResult;

MsgResult ScriptedMessageBoxes::show(const platform::MessageBoxRequest& request) {
    shown_.push_back(request);
    if (request.buttons == MsgButtons::OK) return MsgResult::OK;
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question: " << platform::cp1252ToUtf8(request.prompt);
        return MsgResult::No;
    }
    const MsgResult result = answers_.front();
    answers_.pop_front();
    return result;
}

std::vector<std::string> ScriptedMessageBoxes::prompts() const {
    std::vector<std::string> result;
    for (const auto& request : shown_) result.push_back(request.prompt);
    return result;
}

std::string ScriptedMessageBoxes::onlyPrompt() const {
    if (shown_.size() != 1) {
        ADD_FAILURE() << "expected one message box, saw " << shown_.size();
        return {};
    }
    return shown_.front().prompt;
}

std::optional<std::string> ScriptedFileDialog::show(const platform::FileDialogRequest& request) {
    requests_.push_back(request);
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected file dialog for " << platform::cp1252ToUtf8(request.fileName);
        return std::nullopt;
    }
    auto answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<std::string> FailingFileDialog::show(const platform::FileDialogRequest&) {
    platform::raiseError(number_);
}

void ScriptedEventPump::processPendingEvents() {
    ++calls_;
    auto actions = std::move(actions_);
    actions_.clear();
    for (auto& action : actions) action();
}

}  // namespace harness
