// Makes a view that only shows what the board does (a blast, a flight, a glow). The board's own work never
// fails for it: a view that cannot be made (its template missing from the scene) is skipped, and said once
// per kind of view, instead of stopping the explosion half-way with its cells still locked.
#pragma once
#include <exception>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace tilvane::board_view {

template <class TFactory, class... TArgs>
auto TryCreateEffect(TFactory* factory, TArgs&&... args) -> decltype(factory->Create(std::forward<TArgs>(args)...)) {
  if (!factory) return {};
  try {
    return factory->Create(std::forward<TArgs>(args)...);
  } catch (const std::exception& error) {
    static bool said = false;
    if (!said) core::Log::Warning(std::string("An effect view could not be made; the board goes on without it: ") +
                                  error.what());
    said = true;
    return {};
  }
}

}  // namespace tilvane::board_view
