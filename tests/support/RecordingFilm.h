// The opening film's view as a recorder of its completion actions: each film asked for is kept, unplayed,
// in the test's list, and ends when the test calls its action.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/di/IFactory.h"

namespace tilvane::engine {
class Component;
}

namespace tilvane::testing {

class RecordingFilm final : public di::IFactory<engine::Component*, std::function<void()>> {
 public:
  explicit RecordingFilm(std::vector<std::function<void()>>& films) : _films(films) {}
  engine::Component* Create(std::function<void()> onComplete) override {
    _films.push_back(std::move(onComplete));
    return nullptr;
  }

 private:
  std::vector<std::function<void()>>& _films;
};

}  // namespace tilvane::testing
