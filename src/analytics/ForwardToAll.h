// How a family emitter passes one operation to its services: to each in binding order, with the same
// arguments (objects by reference, so every service sees the caller's object). Nothing is buffered or
// merged. A service that fails stops the pass there (the services after it are skipped); the error is
// logged once, naming the operation, and never reaches the game.
#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace tilvane::analytics {

// Runs one family operation, whatever passes it makes, so that an error in any of them is caught here.
template <class Body>
void GuardFamilyOperation(std::string_view operation, Body&& body) noexcept {
  try {
    body();
  } catch (const std::exception& e) {
    core::Log::Error("[Analytics/" + std::string(operation) + "]: " + e.what());
  } catch (...) {
    core::Log::Error("[Analytics/" + std::string(operation) + "]: unknown error");
  }
}

template <class Emitter, class Call>
void ForwardToAll(const std::vector<Emitter*>& emitters, std::string_view operation, Call&& call) noexcept {
  GuardFamilyOperation(operation, [&] {
    for (Emitter* emitter : emitters) call(*emitter);
  });
}

}  // namespace tilvane::analytics
