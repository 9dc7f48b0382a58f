// The lucky wheel's canvas for a reward shown by its own picture; the action runs when it closes.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::ui {

class LuckyWheelCustomRewardCanvasController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LuckyWheelCustomRewardCanvasController*, std::string, std::function<void()>> {};

  void Inject(di::Injector& in) override { in.Arg(_sprite).Arg(_onClose); }

  const std::string& Sprite() const { return _sprite; }
  const std::function<void()>& OnClose() const { return _onClose; }

 private:
  std::string _sprite;
  std::function<void()> _onClose;
};

}  // namespace tilvane::ui
