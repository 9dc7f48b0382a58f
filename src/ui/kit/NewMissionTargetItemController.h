// One target of the new mission event flying to its place.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/NewMissionTargetItemData.h"

namespace tilvane::ui {

class NewMissionTargetItemController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NewMissionTargetItemController*, NewMissionTargetItemData> {};

  void Inject(di::Injector& in) override { in.Arg(_data); }

  const NewMissionTargetItemData& Data() const { return _data; }

 private:
  NewMissionTargetItemData _data;
};

}  // namespace tilvane::ui
