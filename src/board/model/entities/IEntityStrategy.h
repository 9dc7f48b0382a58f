// The per-kind behaviour object of a tile, item or slot attachment, held by the entity's view facade.
// Strategies always call the completion callbacks they are given, at once when nothing can play.
#pragma once
#include <cstdint>
#include <functional>

namespace tilvane::board {

using Action = std::function<void()>;

class IEntityStrategy {
 public:
  virtual ~IEntityStrategy() = default;
  // Presents a layer change, for kinds whose model has hasCustomLayerHandling.
  virtual void ChangeLayer(std::int32_t layer, bool isInitial) = 0;
  virtual void PlayHitEffect(Action onComplete) = 0;
  virtual void PlayExplosionEffect(Action onComplete) = 0;
  // An extra term of the kind's paper-plane score.
  virtual std::int32_t GetPaperPlaneCustomPoint() = 0;
};

}  // namespace tilvane::board
