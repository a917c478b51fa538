#pragma once

// The forms model as a fresh program finds it, for one benchmark of the
// model: no form instance, no focus, no host, no front end, before the
// benchmark and again after it. No benchmark sees what another left, so
// the benchmarks run in any order and give the same figures.

#include "platform/forms/application.h"

namespace bench {

class FreshModel {
  public:
    FreshModel() { platform::Application::reset(); }
    ~FreshModel() { platform::Application::reset(); }
    FreshModel(const FreshModel&) = delete;
    FreshModel& operator=(const FreshModel&) = delete;
};

}  // namespace bench
