/*
 * The scripted hosts record every request and take their answers from the front of FIFO queues.
 * When a queue runs dry the test fails, but a fallback (No, or no file) is returned so the command
 * under test can carry on. The picture decoder keeps each distinct byte content with its picture,
 * so decoding the same bytes again returns the same object.
 */
#include "support/scripted_hosts.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/encoding.h"
#include "platform/runtime_error.h"

namespace harness {

using platform::MsgButtons;
using platform::MsgResult;

MsgResult ScriptedMessageBoxes::show(const platform::MessageBoxRequest& request) {
    shown_.push_back(request);
    // OK boxes are recorded but consume no queued answer, so informational messages never eat the
    // answers meant for Yes/No questions.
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
    // The queue is moved out before the actions run, so an action that queues another one has it
    // run at the following DoEvents, not this one.
    auto actions = std::move(actions_);
    actions_.clear();
    for (auto& action : actions) action();
}

namespace {
constexpr std::string_view kJpegStart = "\xFF\xD8\xFF";
}  // namespace

platform::PicturePtr ScriptedPictureDecoder::decode(std::string_view bytes,
                                                    platform::PictureArea shown) {
    areas_.push_back(shown);
    // Bytes without the start marker yield no picture; this includes inputs shorter than the
    // marker, where substr just returns fewer bytes.
    if (bytes.substr(0, kJpegStart.size()) != kJpegStart) return nullptr;
    if (platform::PicturePtr known = pictureOf(bytes)) return known;
    auto picture = std::make_shared<platform::Picture>();
    picture->width = picture->height = 1;
    // The pixel is opaque and carries the picture's index in decoded_. The first distinct content
    // gets 0xFF000000 and the second 0xFF000001, so tests can tell the pictures apart.
    picture->argb = {0xFF000000u | static_cast<uint32_t>(decoded_.size())};
    decoded_.emplace_back(std::string(bytes), picture);
    return picture;
}

platform::PicturePtr ScriptedPictureDecoder::pictureOf(std::string_view bytes) const {
    for (const auto& [known, picture] : decoded_)
        if (known == bytes) return picture;
    return nullptr;
}

std::string fakeJpeg(std::string_view tag) {
    return std::string(kJpegStart) + std::string(tag);
}

}  // namespace harness
