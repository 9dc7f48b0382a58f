/*
 * Tracks how long the region has been still or moving, and on request releases the locks that keep
 * the board from settling. StabilizationDetectionSystem writes the session's timers and frame
 * counters together with the frame's stability flag. ForceStabilizerSystem reads its request from
 * the same session data and clears it once served.
 */
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/FrameStabilityData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/SlotContainer.h"
#include "board/systems/ForceStabilizerSystem.h"
#include "board/systems/StabilizationDetectionSystem.h"

namespace tilvane::board {

void StabilizationDetectionSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_boardStabilityHandler);
}

void StabilizationDetectionSystem::Initialize() {
  GameplaySystem::Initialize();
  _sessionStabilityData = &GetSessionData<SessionStabilityData>();
  _frameStabilityData = &GetFrameData<FrameStabilityData>();
}

void StabilizationDetectionSystem::Update(float dt) {
  const BoardStabilityHandler::RegionStability stability = _boardStabilityHandler->StabilityOfRegion();
  // Time follows the item stacks and the frame count follows the slots, so one can grow in the
  // same update that resets the other.
  SetStabilityDuration(stability.byItemStacks, dt);
  SetStabilityFrames(stability.bySlots);
  _frameStabilityData->IsBoardStableInLastCheck = stability.byItemStacks;
}

// Three still updates of 0.02 give a StabilityTime of 0.06; one moving update sets it to 0 and
// starts UnStabilityTime at 0.02.
void StabilizationDetectionSystem::SetStabilityDuration(bool isStable, float dt) {
  if (isStable) {
    _sessionStabilityData->StabilityTime += dt;
    _sessionStabilityData->UnStabilityTime = 0.0f;
  } else {
    _sessionStabilityData->UnStabilityTime += dt;
    _sessionStabilityData->StabilityTime = 0.0f;
  }
}

void StabilizationDetectionSystem::SetStabilityFrames(bool isStable) {
  if (isStable) {
    ++_sessionStabilityData->StabilityFrames;
    _sessionStabilityData->UnStabilityFrames = 0;
  } else {
    ++_sessionStabilityData->UnStabilityFrames;
    _sessionStabilityData->StabilityFrames = 0;
  }
}

void ForceStabilizerSystem::Initialize() {
  GameplaySystem::Initialize();
  _sessionStabilityData = &GetSessionData<SessionStabilityData>();
}

void ForceStabilizerSystem::Update(float) {
  if (!_sessionStabilityData->ShouldForceStabilize) return;
  ForceStabilizeBoard();
  // Cleared after the pass, so one request releases the board once.
  _sessionStabilityData->ShouldForceStabilize = false;
}

void ForceStabilizerSystem::ForceStabilizeBoard() {
  // Every region: a stack stuck in another region would otherwise keep the board from settling later.
  for (Slot* slot : SlotContainer->GetAllSlots()) {
    if (slot->IsFullyFree()) continue;
    // The cell and its stack have separate lock states, so both are released; an empty cell has
    // just its own.
    slot->LockState.Release();
    if (slot->CurrentItemStack) slot->CurrentItemStack->LockState.Release();
  }
}

}  // namespace tilvane::board
