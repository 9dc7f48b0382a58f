// Makes a view that only shows what the board does (a blast, a flight, a glow). The board's own work never
// fails for it: a view that cannot be made (its template missing from the scene) is skipped, and said once
// per kind of view, instead of stopping the explosion half-way with its cells still locked. A factory that
// knows beforehand that it cannot make its view (a board played without views) is not asked at all.
#pragma once
#include <exception>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace tilvane::board {

namespace detail {

template <class TFactory, class... TArgs>
auto CreateOrSkip(TFactory& factory, TArgs&&... args) -> decltype(factory.Create(std::forward<TArgs>(args)...)) {
  try {
    return factory.Create(std::forward<TArgs>(args)...);
  } catch (const std::exception& error) {
    static bool said = false;
    if (!said) core::Log::Warning(std::string("An effect view could not be made; the board goes on without it: ") +
                                  error.what());
    said = true;
    return {};
  }
}

}  // namespace detail

template <class TFactory, class... TArgs>
auto TryCreateEffect(TFactory* factory, TArgs&&... args) -> decltype(factory->Create(std::forward<TArgs>(args)...)) {
  if (!factory) return {};
  if constexpr (requires { factory->CanCreate(); }) {
    if (!factory->CanCreate()) return {};
  }
  return detail::CreateOrSkip(*factory, std::forward<TArgs>(args)...);
}

// The same for a factory that takes the view's template path as its first argument: a factory that cannot
// make a view from that path (no template registered, a board played without views) is not asked.
template <class TFactory, class... TArgs>
auto TryCreateEffectFromTemplate(TFactory* factory, const std::string& path, TArgs&&... args)
    -> decltype(factory->Create(path, std::forward<TArgs>(args)...)) {
  if (!factory || !factory->CanCreateFrom(path)) return {};
  return detail::CreateOrSkip(*factory, path, std::forward<TArgs>(args)...);
}

}  // namespace tilvane::board
