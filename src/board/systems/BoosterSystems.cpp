/*
 * Turns the frame's booster requests into strikes and swaps. The activation system drives the
 * hammer, sledgehammer and glove, which check their targets, lock what they touch and start a
 * presentation whose callback does the real work. Hammer strikes come back through
 * ApplyBoosterHitOn, which sends them to explosion activation or to hit generation; the glove
 * swaps two stacks itself and records the swap. All three report to OnBoosterActionComplete, which
 * settles the cost and releases the booster.
 */
#include "app/audio/CoreSfxManager.h"
#include "board/model/core/BoardOperationsValidator.h"
#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/FrameBoosterData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/SlotUtils.h"
#include "board/model/core/TutorialData.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/BoardPresentation.h"
#include "board/systems/BoosterActivationHandler.h"
#include "board/systems/BoosterActivationSystem.h"
#include "board/systems/HintSystem.h"
#include "board/systems/HitGenerationSystem.h"
#include "economy/shop/ResourceManager.h"

namespace tilvane::board {

namespace {

// Maps a booster to the stock it is paid from; a booster without a case here maps to None.
app::ResourceType StockOf(Booster booster) {
  switch (booster) {
    case Booster::Hammer: return app::ResourceType::HammerBooster;
    case Booster::Glove: return app::ResourceType::HandBooster;
    case Booster::Sledgehammer: return app::ResourceType::LineBlastBooster;
    default: return app::ResourceType::None;
  }
}

}  // namespace

// The activation system.

void BoosterActivationSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_gloveBoosterSystem)(_hammerBoosterSystem)(_sledgehammerBoosterSystem)(_hitGenerationSystem);
  in.Optional(_resourceManager).Optional(_boosterActivationHandler);
}

void BoosterActivationSystem::Initialize() {
  GameplaySystem::Initialize();
  _frameBoosterData = &GetFrameData<FrameBoosterData>();
  _tutorialData = &GetSessionData<TutorialData>();
  _levelData = &GetSessionData<LevelData>();
  // Each booster gets its way back to this system before it is initialized, as its callbacks call
  // through that pointer.
  _gloveBoosterSystem->Setup(*this);
  _hammerBoosterSystem->Setup(*this);
  _sledgehammerBoosterSystem->Setup(*this);
  _gloveBoosterSystem->Initialize();
  _hammerBoosterSystem->Initialize();
  _sledgehammerBoosterSystem->Initialize();
}

void BoosterActivationSystem::Update(float dt) {
  // No booster asked for and no stack held from a strike: none of the three has anything to do.
  const FrameBoosterData& requests = *_frameBoosterData;
  if (!requests.HammerTargets.empty() || !requests.SledgehammerTargets.empty() || !requests.GloveTargets.empty() ||
      _hammerBoosterSystem->HoldsLockedStacks() || _sledgehammerBoosterSystem->HoldsLockedStacks())
    UpdateBoosters(dt);
}

void BoosterActivationSystem::UpdateBoosters(float dt) {
  _hammerBoosterSystem->Update(dt);
  _sledgehammerBoosterSystem->Update(dt);
  _gloveBoosterSystem->Update(dt);
}

void BoosterActivationSystem::ApplyBoosterHitOn(Slot& target, const SlotSet& causeSlots, float delay,
                                                const std::vector<Side>& sidesToExplode) {
  // An immediate strike frees the slot before the check below, so that a lock held there does not
  // stand in the way. A delayed one leaves the locks as they are.
  if (delay <= 0.0f) target.Unlock();
  const auto& stack = target.CurrentItemStack;
  if (stack && !stack->IsDepleted() && stack->TopNonAddOn()->Model()->isExplosive &&
      _hitGenerationSystem->IsItemStackValidForHitting(stack.get(), HitType::Direct, HitCause::Booster)) {
    // Fired at the next explosion step, whatever the ray's delay.
    auto& causes = GetFrameData<ExplosionActivationData>().TargetItemStacksToCauses[stack];
    // Adds to causes already stored for this stack, so several strikes in one step end up as one
    // request.
    causes.insert(causeSlots.begin(), causeSlots.end());
    return;
  }
  // The set is copied because the sledgehammer passes the same ray again and again and adds a slot
  // each time; sharing it would give near hits the causes of far ones.
  _frameBoosterData->SlotsToHit.emplace_back(
      delay, std::make_shared<SlotHitData>(&target, sidesToExplode, std::make_shared<SlotSet>(causeSlots),
                                           HitCause::Booster));
}

void BoosterActivationSystem::OnBoosterActionComplete(Booster booster) {
  if ((!_tutorialData->HasTutorial || _tutorialData->IsTutorialFinished) && _resourceManager)
    _resourceManager->ConsumeBooster(StockOf(booster));
  if (_boosterActivationHandler) _boosterActivationHandler->DeActiveBooster();
  _tutorialData->SetCurrentStepAsDone();
  _levelData->HasUsedBooster = true;
}

// The hammer.

void HammerBoosterSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_presentationHandler);
  in.Optional(_coreSfxManager).Optional(_hintSystem);
}

void HammerBoosterSystem::Setup(BoosterActivationSystem& boosterActivationSystem) {
  _boosterActivationSystem = &boosterActivationSystem;
}

void HammerBoosterSystem::Initialize() {
  GameplaySystem::Initialize();
  _frameBoosterData = &GetFrameData<FrameBoosterData>();
  _sessionInputData = &GetSessionData<SessionInputData>();
  _lockedItemStacks.reserve(8);
}

bool HammerBoosterSystem::IsHammerTarget(const Slot* target) {
  return target && target->IsFullyFree() && target->HasAnyItem();
}

void HammerBoosterSystem::ReleaseLockedItemStacks() {
  // Releases only stacks still locked by a booster; a lock that has since passed to another cause
  // is left to its holder.
  for (const auto& stack : _lockedItemStacks)
    if (stack && stack->LockState.IsLockedBy(LockCause::Booster)) stack->LockState.Release();
  _lockedItemStacks.clear();
}

void HammerBoosterSystem::StartStrike(Slot& slot) {
  if (slot.CurrentItemStack) {
    // Two locks with different lifetimes: the stack's is released at the start of this booster's
    // next update, the input's only in the presentation callback. Every strike started here
    // therefore needs its callback to run, or the input stays locked.
    slot.CurrentItemStack->LockState.LockBy(LockCause::Booster);
    _lockedItemStacks.push_back(slot.CurrentItemStack);
  }
  if (_hintSystem) _hintSystem->ResetSystem();
  _sessionInputData->AddLockedBy(LockCause::Booster);
}

void HammerBoosterSystem::Update(float) {
  // Must come before the targets are checked, since a stack still held from the last strike could
  // make its slot look taken.
  ReleaseLockedItemStacks();
  for (Slot* slot : _frameBoosterData->HammerTargets) {
    // A rejected target is skipped before anything is locked or spent.
    if (!IsHammerTarget(slot) || !SlotContainer->IsInRegionRange(slot)) continue;
    StartStrike(*slot);
    _presentationHandler->HandleHammerPresentation(*slot, [this, slot] {
      _sessionInputData->RemoveLockedBy(LockCause::Booster);
      // The struck slot is its own cause, and the hammer opens no sides.
      _boosterActivationSystem->ApplyBoosterHitOn(*slot, SlotSet{slot}, 0.0f, {});
      if (_coreSfxManager) _coreSfxManager->PlayHammerSfx();
    });
    // Called without waiting for the callback: the booster is spent once the strike has started,
    // not when it lands.
    _boosterActivationSystem->OnBoosterActionComplete(Booster::Hammer);
  }
}

// The sledgehammer.

void SledgehammerBoosterSystem::Inject(di::Injector& in) {
  HammerBoosterSystem::Inject(in);
  in.Optional(_animationsConfig);
}

// Works like the hammer's update, but the slot need not be fully free, so a locked stack can be
// struck too.
void SledgehammerBoosterSystem::Update(float) {
  ReleaseLockedItemStacks();
  for (Slot* slot : _frameBoosterData->SledgehammerTargets) {
    // An empty slot or one outside the region is no target.
    if (!slot || !slot->HasAnyItem() || !SlotContainer->IsInRegionRange(slot)) continue;
    StartStrike(*slot);
    _presentationHandler->HandleSledgehammerPresentation(*slot, [this, slot] { OnHit(*slot); });
    if (_coreSfxManager) _coreSfxManager->PlaySledgehammerSfx();
    _boosterActivationSystem->OnBoosterActionComplete(Booster::Sledgehammer);
  }
}

void SledgehammerBoosterSystem::OnHit(Slot& target) {
  _sessionInputData->RemoveLockedBy(LockCause::Booster);
  // The centre is hit at once with all four sides; the rays then run along the row and the column
  // from it, each up to the region's full width or height.
  _boosterActivationSystem->ApplyBoosterHitOn(target, SlotSet{&target}, 0.0f,
                                              {Side::Right, Side::Top, Side::Left, Side::Bottom});
  for (Side side : SideUtil::HorizontalStraightSides) HitSideColumn(target, side, SlotContainer->CurrentRegionWidth);
  for (Side side : SideUtil::VerticalStraightSides) HitSideColumn(target, side, SlotContainer->CurrentRegionHeight);
}

void SledgehammerBoosterSystem::HitSideColumn(Slot& target, Side side, std::int32_t range) {
  // Seconds per cell of distance, with 0.05 as the fallback when no animation settings are bound.
  const float step = _animationsConfig ? _animationsConfig->sledgehammerExplosionPropagationDelay : 0.05f;
  SlotSet ray{&target};
  const Int2 d = SideUtil::ToInt2(side);
  Int2 coord = target.Coord;
  for (std::int32_t i = 1; i <= range; ++i) {
    coord = {coord.x + d.x, coord.y + d.y};
    Slot* slot = (*SlotContainer)[coord];
    // A gap or a cell outside the region does not stop the ray, and its step still counts. With
    // 0.05 s per cell, the cell at distance 3 is hit after 0.15 s even if the one at distance 2 is
    // missing.
    if (!slot || !SlotContainer->IsInRegionRange(slot)) continue;
    // The causes are the target and the ray's cells up to and including this one; with no gaps,
    // the hit at distance 2 carries three slots.
    ray.insert(slot);
    _boosterActivationSystem->ApplyBoosterHitOn(*slot, ray, static_cast<float>(i) * step,
                                                {side, SideUtil::MirrorSide(side)});
    // Looked at after the hit, so the blocker itself is struck and only the cells behind it are
    // spared.
    const Item* top = slot->HasAnyItem() ? slot->CurrentItemStack->TopNonAddOn() : nullptr;
    if (top && top->Model()->isRocketBlocker) return;
  }
}

// The glove.

void GloveBoosterSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_swapPresentationHandler)(_boardOperationsValidator);
  in.Optional(_coreSfxManager);
}

void GloveBoosterSystem::Initialize() {
  GameplaySystem::Initialize();
  _frameBoosterData = &GetFrameData<FrameBoosterData>();
}

void GloveBoosterSystem::Update(float) {
  for (const auto& request : _frameBoosterData->GloveTargets) {
    if (!request || !request->ItemStack) continue;
    Slot* origin = request->ItemStack->ParentSlot();
    Slot* destination = nullptr;
    // A stack without a slot, or a direction without a neighbour, ends the request before anything
    // is locked or spent.
    if (!origin || !origin->AdjacentSlots.TryGetValue(request->Direction, destination) || !destination) continue;
    if (!_boardOperationsValidator->IsValidForSwapping(origin, request->Direction)) continue;
    // Both slots stay locked from here through the animation and the swap; the innermost callback
    // unlocks them.
    origin->FullyLock(LockCause::Booster);
    destination->FullyLock(LockCause::Booster);
    _swapPresentationHandler->HandleGloveSwap(*origin, *destination, [this, origin, destination] {
      SlotUtils::SwapItemStacks(*origin, *destination, [this, origin, destination] {
        origin->FullyUnlock();
        destination->FullyUnlock();
        // Unlike the hammers, the glove is spent only once the swap is complete. The swap is then
        // recorded in the frame data with its origin first.
        _boosterActivationSystem->OnBoosterActionComplete(Booster::Glove);
        _frameBoosterData->ExecutedGloveSwaps.push_back(std::make_shared<ExecutedSwapData>(origin, destination));
      });
    });
    if (_coreSfxManager) _coreSfxManager->PlayGloveSfx();
  }
}

}  // namespace tilvane::board
