// The flight of a paper plane. The flight animation shows what the plane carries; the skeleton's speed makes
// the authored flight last the duration the board schedules the landing with, and the plane travels from its
// cell to its target over that time (the target bone and the burst stay on the target). When the flight
// animation completes, `OnComplete` runs (the landing's sound and shake), the plane and its trail are hidden at
// once (so no plane lingers over the piece it hit), the burst shows at the target and the view goes after the
// burst's duration. The board never waits for it.
#pragma once
#include <string_view>

#include "board/presentation/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace tilvane::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace tilvane::anim
namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine

namespace tilvane::board_view {

class PaperPlaneEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<PaperPlaneEffectController*, board::PaperPlaneEffectData> {};

  // Set by the template; any may be missing.
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  engine::Transform* targetBone = nullptr;
  engine::GameObject* targetParticle = nullptr;
  float targetParticleDuration = 1.0f;
  engine::GameObject* singleExplosionParticles = nullptr;
  engine::GameObject* doubleExplosionParticles = nullptr;

  void Inject(di::Injector& in);

  // "to_slot_with_bomb" for a bomb, "to_slot_with_rocket" for either rocket, otherwise "to_slot".
  static std::string_view FlightAnimationName(board::ExplosionType carried);
  // The authored flight's length over the wanted one.
  static float TimeScale(const app::Match3PresentationParameters& parameters);

  const board::PaperPlaneEffectData& Data() const { return _data; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { _flight.Kill(); }

 private:
  void OnAnimationComplete(const anim::TrackEntry& entry);
  // The plane at `at`, what stands on the target left there.
  void PlaceAt(engine::Vector3 at);

  board::PaperPlaneEffectData _data{};
  const app::Match3PresentationParameters* _parameters = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  std::string_view _flightAnimation;
  tween::Tween _flight;
};

}  // namespace tilvane::board_view
