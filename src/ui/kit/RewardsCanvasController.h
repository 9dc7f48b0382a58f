// The full-screen canvas that opens a prize and flies the rewards to the heads-up display; the action runs when it closes.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>
#include <vector>

#include "app/config/ShopItem.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::ui {

class RewardsCanvasController : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* PrizeInBoxId = "PrizeInBox";

  class Factory : public di::PlaceholderFactory<RewardsCanvasController*, std::vector<app::ShopItem>, std::function<void()>> {};

  void Inject(di::Injector& in) override { in.Arg(_rewards).Arg(_onClose); }

  const std::vector<app::ShopItem>& Rewards() const { return _rewards; }
  const std::function<void()>& OnClose() const { return _onClose; }

 private:
  std::vector<app::ShopItem> _rewards;
  std::function<void()> _onClose;
};

}  // namespace tilvane::ui
