// The reward of the new mission event shown before it is claimed.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/NewMissionRewardItemData.h"

namespace tilvane::ui {

class NewMissionRewardItemController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NewMissionRewardItemController*, NewMissionRewardItemData> {};

  void Inject(di::Injector& in) override { in.Arg(_data); }

  const NewMissionRewardItemData& Data() const { return _data; }

 private:
  NewMissionRewardItemData _data;
};

}  // namespace tilvane::ui
