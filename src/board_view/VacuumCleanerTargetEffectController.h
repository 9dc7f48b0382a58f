// The highlight on the cell a vacuum cleaner drives to next: it places itself on the cell when made and keeps the
// creator's callback without calling it.
#pragma once
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class VacuumCleanerTargetEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<VacuumCleanerTargetEffectController*, VacuumCleanerEffectData> {};

  void Inject(di::Injector& in);
  void Destroy();
  const VacuumCleanerEffectData& Data() const { return _data; }

 private:
  VacuumCleanerEffectData _data{};
};

}  // namespace tilvane::board_view
