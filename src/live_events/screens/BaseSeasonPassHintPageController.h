// A pass's info page: how the track, the golden ticket and the final chest work. Closing it runs the action
// it was made with (the pass popup fades back in).
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::live_events {

class BaseSeasonPassHintPageController final : public ui::PopupController, public di::IInjectable {
 public:
  static constexpr const char* SeasonPassId = "Normal";
  static constexpr const char* RewardPassId = "RewardPass";
  class Factory : public di::PlaceholderFactory<BaseSeasonPassHintPageController*, std::function<void()>> {};

  void Inject(di::Injector& in) override { in.Arg(_onClose); }
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {
    auto action = std::move(_onClose);
    _onClose = nullptr;
    if (action) action();
  }

 private:
  std::function<void()> _onClose;
};

}  // namespace tilvane::live_events
