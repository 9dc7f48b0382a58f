// The highlight on the cell a vacuum cleaner drives to next: it places itself on the cell when made and keeps the
// creator's callback without calling it. Its glow fades in and then breathes between full and `dimAlpha` every
// `pulseDuration` seconds until the cleaner takes it away.
#pragma once
#include "board/presentation/MechanicPresentation.h"
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::engine {
class SpriteRenderer;
}

namespace tilvane::board_view {

class VacuumCleanerTargetEffectController : public engine::Component, public board::IVacuumCleanerTargetEffect {
 public:
  class Factory : public di::PlaceholderFactory<VacuumCleanerTargetEffectController*, VacuumCleanerEffectData> {};

  // Set by the template; without a glow the highlight only stands on its cell.
  engine::SpriteRenderer* glow = nullptr;
  float fadeInDuration = 0.15f;
  float pulseDuration = 0.45f;
  float dimAlpha = 0.45f;

  void Inject(di::Injector& in);
  void Destroy() override;
  const VacuumCleanerEffectData& Data() const { return _data; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  VacuumCleanerEffectData _data{};
  tween::Tween _pulse;
};

}  // namespace tilvane::board_view
