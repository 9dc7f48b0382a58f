// One reward popping out of an opened gift box.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/RewardBoxBadgeData.h"

namespace tilvane::ui {

class RewardBoxBadgeController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<RewardBoxBadgeController*, RewardBoxBadgeData> {};

  void Inject(di::Injector& in) override { in.Arg(_data); }

  const RewardBoxBadgeData& Data() const { return _data; }

 private:
  RewardBoxBadgeData _data;
};

}  // namespace tilvane::ui
