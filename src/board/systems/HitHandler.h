// One source of hits for hit generation: it reads its own inputs of the frame and makes its hits through
// HitGenerationSystem's operations, opening and closing a hit group around each group of its hits. Each
// handler is a single of the level, injected only into HitGenerationSystem, and keeps nothing between frames.
#pragma once
#include <vector>

#include "board/model/data/HitType.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class FrameDataContainer;
class HitData;
class HitGenerationSystem;
class LevelModel;
class SlotAttachment;
struct DelayedSlotHitData;

class HitHandler {
 public:
  virtual ~HitHandler() = default;
  void Inject(di::Injector& in);

  // Fetches the frame's records; HitGenerationSystem calls it from its own Initialize.
  virtual void Initialize();
  // The step's hits of this handler's requests; side and side-touch hits are spread as the hits are made.
  virtual void GenerateHits() = 0;

 protected:
  // The slot hit, the hits of the slot's walls and the stack hit of every strike of an explosion or a
  // booster, delayed by the strike's delay, with `hitCause`.
  void GenerateDelayedSlotStrikes(const std::vector<DelayedSlotHitData>& strikes, HitCause hitCause);
  // Every wall of the struck slot that the strike breaks.
  void TryHitAttachments(const DelayedSlotHitData& delayedSlotHit);
  // Only walls break, and only those the level does not mark static whose side the strike explodes through.
  bool CanAttachmentBeHit(const SlotAttachment& attachment, const DelayedSlotHitData& delayedSlotHit) const;

  LevelModel* _levelModel = nullptr;
  HitGenerationSystem* _hitGenerationSystem = nullptr;
  FrameDataContainer* _frameDataContainer = nullptr;
  HitData* _hitData = nullptr;
};

}  // namespace tilvane::board
