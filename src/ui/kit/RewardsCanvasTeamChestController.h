// The team chest's reward canvas: the chest opens, then its rewards are shown.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/ChestRewardPageData.h"

namespace tilvane::ui {

class RewardsCanvasTeamChestController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<RewardsCanvasTeamChestController*, ChestRewardPageData> {};

  void Inject(di::Injector& in) override { in.Arg(_data); }

  const ChestRewardPageData& Data() const { return _data; }

 private:
  ChestRewardPageData _data;
};

}  // namespace tilvane::ui
