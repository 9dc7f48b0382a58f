// An event whose handlers are each guarded: a handler that throws is logged and the others still run.
// Animation callbacks keep board slots locked until they run, so one broken handler must not swallow the
// completion of the others.
#pragma once
#include <exception>
#include <string>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/Log.h"

namespace tilvane::anim {

template <class... Args>
class GuardedEvent : public core::Event<Args...> {
 public:
  using Base = core::Event<Args...>;
  using typename Base::Handler;
  using typename Base::Id;

  Id Add(Handler handler) {
    return Base::Add([handler = std::move(handler)](Args... args) {
      try {
        handler(args...);
      } catch (const std::exception& e) {
        core::Log::Error(std::string("[Anim]: a callback threw: ") + e.what());
      } catch (...) {
        core::Log::Error("[Anim]: a callback threw an unknown exception");
      }
    });
  }
  // `entry.Complete += handler` reads well at call sites that never remove the handler.
  GuardedEvent& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
};

}  // namespace tilvane::anim
