// The physical feel of explosions and heavy tools: a push of the board's shake spring and a shockwave through
// the resting pieces around the impact. It writes only view state (the shaker's impulse and the wobble fields of
// resting stacks, which the gravity presentation turns into motion); nothing waits on it.
//
// Every public call draws one random factor r from [-1, 1] and shares it among the impacts it starts; an
// impact's intensity is `impactIntensity` + `impactIntensityRandomOffset` * r. An impact's `delay` is waited in
// real time divided by the time scale (whole milliseconds), so it keeps pace with sped-up play; with no delay,
// or with the game paused, it applies at once.
#pragma once
#include <functional>
#include <memory>

#include "board/model/data/ExplosionType.h"
#include "board/presentation/BoardPresentation.h"
#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
struct ShakeImpactConfig;
struct ShockwaveImpactConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::board {
class ExplosionProcessingData;
struct CombinationExplosionProcessingData;
class Slot;
class SlotContainer;
}  // namespace tilvane::board

namespace tilvane::board_view {

class ShakeController;

class ExplosionPresentationHandler : public board::IExplosionPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IExplosionPresentationHandler>;

  void Inject(di::Injector& in);

  // The shakes, then the shockwaves, listed for the explosion's kind; a kind with neither shows nothing.
  void Apply(const board::ExplosionProcessingData& data) override;
  void Apply(const board::CombinationExplosionProcessingData& data) override;
  void Apply(const board::Slot& slot, board::ExplosionType explosionType) override;
  void ApplyHammer(const board::Slot& slot);
  void ApplySledgehammer(const board::Slot& slot);
  void ApplyPaperPlaneTargetExplosion(const board::Slot& slot) override;
  void ApplyMagicHat(float x, float y);

  void ApplyImpact(const app::ShakeImpactConfig& config, engine::Vector2 position, float randomFactor);
  void ApplyImpact(const app::ShockwaveImpactConfig& config, engine::Vector2 position, float randomFactor);

 private:
  void PushBoard(engine::Vector2 position, float intensity);
  void SendShockwave(const app::ShockwaveImpactConfig& config, engine::Vector2 position, float intensity);
  void AfterDelay(float delay, std::function<void()> action);
  static async::Task<> WaitThen(double realSeconds, std::function<void()> action);
  static float DrawRandomFactor();

  ShakeController* _shakeController = nullptr;
  const app::Match3PresentationParameters* _parameters = nullptr;
  board::SlotContainer* _slotContainer = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace tilvane::board_view
