// A piece flying into a vacuum cleaner. Its presentation arrives with its feature.
#pragma once
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class VacuumCleanerTargetEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<VacuumCleanerTargetEffectController*, VacuumCleanerEffectData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

 private:
  VacuumCleanerEffectData _data{};
};

}  // namespace tilvane::board_view
