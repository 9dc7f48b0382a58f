// A coroutine suspended until a condition holds, as the scheduler keeps it. Internal to the module.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>

#include "platform/async/CancellationToken.h"

namespace tilvane::async::detail {

struct WaitEntry {
  std::coroutine_handle<> handle;  // empty once resumed or withdrawn
  std::function<bool()> isDue;     // may throw: the error is then rethrown in the coroutine
  CancellationToken token;
  std::exception_ptr error;
  bool canceled = false;
};

}  // namespace tilvane::async::detail
