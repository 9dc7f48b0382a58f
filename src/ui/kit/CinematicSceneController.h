// The game's opening film, played full screen; the action runs when it ends or is skipped.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::ui {

class CinematicSceneController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<CinematicSceneController*, std::function<void()>> {};

  void Inject(di::Injector& in) override { in.Arg(_onClose); }

  const std::function<void()>& OnClose() const { return _onClose; }

 private:
  std::function<void()> _onClose;
};

}  // namespace tilvane::ui
