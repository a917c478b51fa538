#pragma once

// A message box host for benchmarks: every box is answered OK and counted, so
// that a run can tell whether a command refused its work.

#include "platform/forms/hosts.h"

namespace bench {

class CountedMessages : public platform::MessageBoxHost {
  public:
    platform::MsgResult show(const platform::MessageBoxRequest&) override {
        ++shown;
        return platform::MsgResult::OK;
    }
    int shown = 0;
};

}  // namespace bench
