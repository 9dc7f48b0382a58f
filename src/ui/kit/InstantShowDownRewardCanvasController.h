// The reward canvas of the instant show-down event; the action runs when it closes.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::ui {

class InstantShowDownRewardCanvasController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<InstantShowDownRewardCanvasController*, std::function<void()>> {};

  void Inject(di::Injector& in) override { in.Arg(_onClose); }

  const std::function<void()>& OnClose() const { return _onClose; }

 private:
  std::function<void()> _onClose;
};

}  // namespace tilvane::ui
