// Makes the introduction film's view: Create(onComplete) plays the film, offers a button that ends it early
// and calls onComplete when it ends. Bound by the interface kit with the film's view; absent until then.
#pragma once
#include <functional>

#include "platform/di/PlaceholderFactory.h"

namespace tilvane::engine {
class Component;
}

namespace tilvane::app {

class CinematicFactory : public di::PlaceholderFactory<engine::Component*, std::function<void()>> {};

}  // namespace tilvane::app
