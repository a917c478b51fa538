#pragma once

// Message boxes, file dialogs and pending-message processing for headless tests:
// answers come from a queue, and everything shown is recorded.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/hosts.h"

namespace harness {

class ScriptedMessageBoxes : public platform::MessageBoxHost {
  public:
    // Queues the answer to the next Yes/No box. OK boxes need no answer.
    void answer(platform::MsgResult result) { answers_.push_back(result); }
    platform::MsgResult show(const platform::MessageBoxRequest& request) override;

    const std::vector<platform::MessageBoxRequest>& shown() const { return shown_; }
    std::vector<std::string> prompts() const;
    // The prompt of the only box shown since the last clear; fails the test otherwise.
    std::string onlyPrompt() const;
    void clear() { shown_.clear(); }
    std::size_t unusedAnswers() const { return answers_.size(); }

  private:
    std::deque<platform::MsgResult> answers_;
    std::vector<platform::MessageBoxRequest> shown_;
};

class ScriptedFileDialog : public platform::FileDialogHost {
  public:
    void choose(std::string path) { answers_.push_back(std::move(path)); }
    void cancel() { answers_.push_back(std::nullopt); }
    std::optional<std::string> show(const platform::FileDialogRequest& request) override;

    const std::vector<platform::FileDialogRequest>& requests() const { return requests_; }
    std::size_t unusedAnswers() const { return answers_.size(); }

  private:
    std::deque<std::optional<std::string>> answers_;
    std::vector<platform::FileDialogRequest> requests_;
};

// A file dialog whose every show fails with the given run-time error.
class FailingFileDialog : public platform::FileDialogHost {
  public:
    explicit FailingFileDialog(int number) : number_(number) {}
    std::optional<std::string> show(const platform::FileDialogRequest& request) override;

  private:
    int number_;
};

// Actions queued here run at the next DoEvents, as if the user acted meanwhile.
class ScriptedEventPump : public platform::EventPump {
  public:
    void atNextDoEvents(std::function<void()> action) { actions_.push_back(std::move(action)); }
    void processPendingEvents() override;
    int calls() const { return calls_; }

  private:
    std::vector<std::function<void()>> actions_;
    int calls_ = 0;
};

// Pictures without an image library: bytes that begin with the JPEG start
// marker are a picture of one pixel (one of its own for every different
// content), any other bytes are none.
class ScriptedPictureDecoder : public platform::PictureDecoder {
  public:
    platform::PicturePtr decode(std::string_view bytes, platform::PictureArea shown) override;
    // The picture decoded from these bytes; nullptr when they never were.
    platform::PicturePtr pictureOf(std::string_view bytes) const;
    // The area of every decode asked for, in order.
    const std::vector<platform::PictureArea>& areas() const { return areas_; }

  private:
    std::vector<std::pair<std::string, platform::PicturePtr>> decoded_;
    std::vector<platform::PictureArea> areas_;
};

// Bytes that the scripted decoder takes for a picture, different for every tag.
std::string fakeJpeg(std::string_view tag);

}  // namespace harness
