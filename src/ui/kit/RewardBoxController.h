// The animated gift box that stands for a set of rewards before they are claimed.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/RewardBoxData.h"

namespace tilvane::ui {

class RewardBoxController : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* PurchaseRewardId = "PurchaseReward";

  class Factory : public di::PlaceholderFactory<RewardBoxController*, RewardBoxData> {};

  void Inject(di::Injector& in) override { in.Arg(_data); }

  const RewardBoxData& Data() const { return _data; }

 private:
  RewardBoxData _data;
};

}  // namespace tilvane::ui
