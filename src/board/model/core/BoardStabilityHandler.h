// The board-stability queries that flow systems and mechanics ask before acting. It holds no state of its own:
// the counters live in the per-level SessionStabilityData (kept by the stabilization detection system) and the
// verdict of the current step in the per-frame FrameStabilityData. Main thread, inside the board step.
//
// The two region-wide answers without exceptions are kept with the board revision they were read at: while
// the revision stands still (and every region cell follows it) no lock, stack or piece they read has changed,
// so the stability system's question in every step of a board at rest costs no walk over the cells. Asked
// together, both come from one walk.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "board/model/core/SessionStabilityData.h"
#include "board/model/data/BoardRevision.h"
#include "board/model/data/LockCause.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::board {

class FrameDataContainer;
class FrameStabilityData;
class SessionDataContainer;
class SessionStabilityData;
class Slot;
class SlotContainer;

class BoardStabilityHandler : public di::IInitializable {
 public:
  // The common wait of the obstacle mechanics, in stable board steps.
  static constexpr std::int32_t StableWaitingFrames = 30;

  void Inject(di::Injector& in);
  // Fetches the two records.
  void Initialize() override;

  // Every slot of the current region has no stack or a free one; true for an empty region.
  [[nodiscard]] bool IsStableByItemStacks() const;
  // Every slot of the current region is fully free.
  [[nodiscard]] bool IsStableBySlots() const;
  // Both answers above from one walk over the region.
  struct RegionStability {
    bool byItemStacks = true;
    bool bySlots = true;
  };
  [[nodiscard]] RegionStability StabilityOfRegion() const {
    // Kept answers of a board that has not changed since, without a call.
    if (_answers.known && _regionTracked && _trackedRevision->Value() == _answers.revision &&
        _trackedRegion->data() == _trackedRegionData && _trackedRegion->size() == _trackedRegionSize) [[likely]]
      return _answers.stability;
    return WorkOutStabilityOfRegion();
  }
  // Every slot of the current region is fully free or held only by one of the causes.
  [[nodiscard]] bool IsStableBySlots(std::span<const LockCause> exceptionalCauses) const;
  [[nodiscard]] bool IsStableBySlots(std::initializer_list<LockCause> exceptionalCauses) const {
    return IsStableBySlots(std::span<const LockCause>(exceptionalCauses.begin(), exceptionalCauses.size()));
  }
  // At least 30 stable steps.
  [[nodiscard]] bool IsInStableWaitingState() const { return IsInStableWaitingState(StableWaitingFrames); }
  [[nodiscard]] bool IsInStableWaitingState(std::int32_t stabilityFrames) const {
    return _sessionStabilityData->StabilityFrames >= stabilityFrames;
  }
  // Stable by item stacks for at least `time` seconds.
  [[nodiscard]] bool IsInStableWaitingState(float time) const;
  [[nodiscard]] bool IsUnStable(std::int32_t frames) const;
  [[nodiscard]] bool IsUnStable(float time) const;
  [[nodiscard]] bool WasStableInLastFrame() const;
  // A player move or an activation starts the count again; the unstability counters are left alone.
  void ResetStability();

 private:
  struct Answers {
    std::uint64_t revision = 0;
    bool known = false;
    RegionStability stability;
  };
  // The answers of the current revision; none when the region has cells that do not follow it.
  [[gnu::always_inline]] inline Answers* CachedAnswers() const;
  RegionStability WorkOutStabilityOfRegion() const;
  // Reads the region's cells [from, to) in order; true once both answers are false.
  bool ReadCells(const std::vector<Slot*>& slots, std::size_t from, std::size_t to, RegionStability& stability,
                 std::uint64_t stacksFreeBefore, std::uint64_t cellsFreeBefore) const;

  mutable Answers _answers;
  mutable const std::vector<Slot*>* _trackedRegion = nullptr;
  mutable const BoardRevision* _trackedRevision = nullptr;
  mutable const Slot* const* _trackedRegionData = nullptr;
  mutable std::size_t _trackedRegionSize = 0;
  mutable bool _regionTracked = false;
  // Where in the region the last walks found a locked stack or a cell not fully free, the newest at _lastHeld.
  mutable std::array<std::size_t, 4> _heldAt{};
  mutable std::size_t _lastHeld = 0;
  // One past the board's count at which every region cell was last found with a free stack, and fully free
  // (0 before that): the cells stamped earlier still are.
  mutable std::uint64_t _stacksFreeBefore = 0;
  mutable std::uint64_t _cellsFreeBefore = 0;

  SlotContainer* _slotContainer = nullptr;
  SessionDataContainer* _sessionDataContainer = nullptr;
  FrameDataContainer* _frameDataContainer = nullptr;
  SessionStabilityData* _sessionStabilityData = nullptr;
  FrameStabilityData* _frameStabilityData = nullptr;
};

}  // namespace tilvane::board
