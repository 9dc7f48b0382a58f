/*
 * Drives a two-state cycle over the shared HintData record. While the state is NotReady, stable
 * frames start a search and then poll it; a finished search is turned into _hint, handed to the
 * presentation, and the state becomes Ready. The choice draws on the pattern lists in HintData and
 * on explosive lists filled here from the slots just before choosing. An unstable board, a changed
 * item stack or a new region sends everything back through ResetSystem. Initialize has to run
 * first, since the later steps use the record pointers it binds without checking them.
 */
#include "board/systems/HintSystem.h"

#include <algorithm>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/core/BoardOperationsValidator.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/FrameStabilityData.h"
#include "board/model/core/HintData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TutorialData.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/BoardPresentation.h"
#include "platform/core/Random.h"

namespace tilvane::board {

void HintSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_hintPatternFinder)(_hintPresentationHandler)(_boardStabilityHandler)(_boardOperationsValidator)(_parameters);
}

void HintSystem::Initialize() {
  GameplaySystem::Initialize();
  _frameStabilityData = &GetFrameData<FrameStabilityData>();
  _hintData = &GetSessionData<HintData>();
  _tutorialData = &GetSessionData<TutorialData>();
  _hintPatternFinder->Initialize();
  _hintSystemState = HintSystemState::NotReady;
  _candidates.reserve(64);
  _best.reserve(64);
}

void HintSystem::SearchOnCallingThread(bool onCallingThread) {
  _hintPatternFinder->SetSearchOnCallingThread(onCallingThread);
}

// Changes the state alone: a running search, a shown hint and the hint record stay as they are.
// ResetSystem is the call that takes those down.
void HintSystem::Reset() { _hintSystemState = HintSystemState::NotReady; }

void HintSystem::OnRegionChange(const Region* region) {
  GameplaySystem::OnRegionChange(region);
  ResetSystem();
}

// Read every frame the board moves: written out in place.
[[gnu::always_inline]] inline bool HintSystem::IsClear(const HintData& data) {
  // ResetSystem skips the teardown on the strength of this test, so it has to look at each flag
  // and list that a teardown must clear. Anything left out here could survive a move of the board.
  return !data.IsFindingPattern && !data.IsFindingPatternFinished && !data.ShouldShuffleOnNoMoveAvailable &&
         !data.IsShuffling && data.HintPatterns.empty() && data.NonSimpleHintPatterns.empty() &&
         data.SimpleHintPatterns.empty() && data.SingleExplosiveItemHints.empty() &&
         data.RainbowExplosiveItemHints.empty() && data.NonRainbowExplosiveItemHints.empty() &&
         data.CombinationExplosiveItemHints.empty();
}

// _down alone does not prove there is nothing to stop. It turns false only when a hint is applied,
// so during a search that has shown no hint yet it may still be true; the record's flags and
// IsSearching catch that case.
void HintSystem::ResetSystem() {
  _hintSystemState = HintSystemState::NotReady;
  // While the board moves this runs every frame: once all is down, taking it down again changes nothing.
  if (_down && IsClear(*_hintData) && !_hintPatternFinder->IsSearching()) return;
  TakeDown();
}

void HintSystem::TakeDown() {
  _down = true;
  // The worker must have stopped before the board changes or the results are cleared.
  _hintPatternFinder->Cancel();
  _hintPresentationHandler->Stop();
  _hintData->Clear();
}

void HintSystem::Update(float) {
  if (_frameStabilityData->IsBoardStableInLastCheck && !_frameStabilityData->HasChangesInItemStack) {
    if (_hintSystemState == HintSystemState::NotReady)
      ProcessHintNotReadyState();
    else
      ProcessHintReadyState();
    return;
  }
  ResetSystem();
  // The change flag is used up here. A changed stack on a stable board costs one reset, and the
  // next stable frame can start waiting again unless the flag has been set anew.
  _frameStabilityData->HasChangesInItemStack = false;
}

void HintSystem::ProcessHintReadyState() {
  if (!_frameStabilityData->IsBoardStableInLastCheck) ResetSystem();
}

void HintSystem::ProcessHintNotReadyState() {
  // The wait for a still board applies only when no shuffle is requested or running; with either
  // flag set, the search is started or polled without that delay.
  if (!_hintData->IsShuffling && !_hintData->ShouldShuffleOnNoMoveAvailable &&
      !_boardStabilityHandler->IsInStableWaitingState(_parameters->hintNotReadyStateCheckingDelayFrames))
    return;
  // Either flag being set means a search was already started, so later frames fall through to the
  // poll and do not start a second one.
  if (!_hintData->IsFindingPattern && !_hintData->IsFindingPatternFinished) {
    _hintData->IsFindingPattern = true;
    _hintPatternFinder->FindAHint();
  }
  // An unfinished search leaves the state at NotReady, which brings the next stable frame back to
  // this poll.
  if (!_hintPatternFinder->PollFinished()) return;
  if (GetHintPattern()) {
    // From here on there is something to take down: with _down still true, a later ResetSystem
    // could return early and leave the hint showing.
    _down = false;
    _hintPresentationHandler->Apply(_hint);
    _hintSystemState = HintSystemState::Ready;
  } else if (!_tutorialData->IsInTutorial()) {
    // The state stays NotReady when no hint was found. In a tutorial no shuffle is requested
    // either.
    _hintData->ShouldShuffleOnNoMoveAvailable = true;
  }
}

bool HintSystem::GetHintPattern() {
  _hint.Clear();
  // The explosive lists must be complete before a choice is made, because the last two fallbacks
  // pick from them at random.
  for (Slot* slot : *Slots) TryFindExplosiveHint(slot);
  if (_tutorialData->IsInTutorial()) return TryGetTutorialHint();
  // The order is the priority: the first method that returns true has filled _hint, and the rest
  // are not run.
  return TryGetNonSimplePatternHint() || TryGetSimplePatternHint() || TryGetCombinationExplosiveHint() ||
         TryGetSingleExplosiveHint();
}

bool HintSystem::Contains(const std::vector<Slot*>& slots, const Slot* slot) const {
  return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

// The piece judged is the one TopNonAddOn returns; a null from it counts as not explosive, as does
// a null or empty slot.
bool HintSystem::TopIsExplosive(const Slot* slot) {
  if (!slot || !slot->HasAnyItem()) return false;
  const Item* top = slot->CurrentItemStack->TopNonAddOn();
  return top && top->Model()->isExplosive;
}

// Lists a slot once and each explosive pair once. With explosives in neighbouring slots A and B,
// visiting A lists A and the pair A-B; when B is visited, A is already in
// SingleExplosiveItemHints, so B-A is not added. This depends on listing the slot before looking
// at its neighbours.
void HintSystem::TryFindExplosiveHint(Slot* slot) {
  if (!slot || Contains(_hintData->SingleExplosiveItemHints, slot) || !TopIsExplosive(slot) ||
      !_boardOperationsValidator->IsValidForSwapping(slot, Side::Null))
    return;
  AddExplosiveItemHint(slot);
  for (const auto& entry : slot->StraightAdjacentSlots) {
    Slot* neighbour = entry.value;
    if (!neighbour || Contains(_hintData->SingleExplosiveItemHints, neighbour) || !TopIsExplosive(neighbour) ||
        !_boardOperationsValidator->IsValidForSwapping(slot, entry.key))
      continue;
    // The two directions face each other: if the neighbour lies to the right, this stack is shown
    // moving right and the neighbour's moving left.
    _hintData->CombinationExplosiveItemHints.push_back(CombinationExplosiveItemHint{
        slot->CurrentItemStack, neighbour->CurrentItemStack, entry.key, SideUtil::MirrorSide(entry.key)});
  }
}

// The caller has already passed the slot through TopIsExplosive, which is why the stack and its
// top piece are used without a null check.
void HintSystem::AddExplosiveItemHint(Slot* slot) {
  _hintData->SingleExplosiveItemHints.push_back(slot);
  const Item* top = slot->CurrentItemStack->TopNonAddOn();
  bool rainbowWithPartner = false;
  // A rainbow goes into the rainbow list only if at least one straight neighbour holds a piece
  // that matches with it and the swap that way is valid. A rainbow with no such partner is listed
  // with the non-rainbow explosives.
  if (top->Model()->itemType == ItemType::Rainbow)
    for (Side side : SideUtil::StraightSides) {
      Slot* neighbour = nullptr;
      if (!slot->AdjacentSlots.TryGetValue(side, neighbour) || !neighbour || !neighbour->HasAnyItem()) continue;
      const Item* other = neighbour->CurrentItemStack->TopNonAddOn();
      if (other && other->Model()->doesMatchWithRainbow && _boardOperationsValidator->IsValidForSwapping(slot, side)) {
        rainbowWithPartner = true;
        break;
      }
    }
  (rainbowWithPartner ? _hintData->RainbowExplosiveItemHints : _hintData->NonRainbowExplosiveItemHints).push_back(slot);
}

bool HintSystem::TryGetTutorialHint() {
  const TutorialStep* step = _tutorialData->GetCurrentStep();
  if (!step || !step->IsInteractable || _hintData->HintPatterns.empty()) return false;
  // Only highlighted coordinates that hold a slot count.
  std::int32_t highlighted = 0;
  for (const TutorialSlotData& data : step->SlotsToHighlight)
    if ((*SlotContainer)[data.Coord]) ++highlighted;
  // At least three highlighted coordinates must hold a slot; with two or fewer the tutorial shows
  // no hint.
  if (highlighted <= 2) return false;
  const auto onHighlight = [step](const ItemStack& stack) {
    const Slot* slot = stack.ParentSlot();
    return slot && std::any_of(step->SlotsToHighlight.begin(), step->SlotsToHighlight.end(),
                               [slot](const TutorialSlotData& data) { return data.Coord == slot->Coord; });
  };
  const Pattern* best = nullptr;
  // A pattern with a null stack, or with one stack off the highlighted slots, is passed over.
  // Among the rest the largest wins and the first found keeps a tie: sizes 3, 5, 5 give the second
  // pattern.
  for (const auto& pattern : _hintData->HintPatterns) {
    const auto& stacks = *pattern->itemStacks;
    if (!std::all_of(stacks.begin(), stacks.end(), [&](const auto& stack) { return stack && onHighlight(*stack); }))
      continue;
    if (!best || stacks.size() > best->itemStacks->size()) best = pattern.get();
  }
  return best && GetHintFromPattern(*best);
}

bool HintSystem::TryGetNonSimplePatternHint() {
  // Tried from most to least wanted; a later type is reached only when the earlier ones gave no
  // hint, whatever its points.
  for (PatternType type : {PatternType::Rainbow, PatternType::Bomb, PatternType::VerticalRocket,
                           PatternType::HorizontalRocket, PatternType::PaperPlane})
    if (TryGetPatternHint(type)) return true;
  return false;
}

bool HintSystem::TryGetPatternHint(PatternType patternType) {
  // The scratch list holds addresses of entries in NonSimpleHintPatterns, so it is refilled on
  // each call and that list must not change before the pick is made.
  _candidates.clear();
  for (const auto& pattern : _hintData->NonSimpleHintPatterns)
    if (pattern->type == patternType) _candidates.push_back(&pattern);
  if (_candidates.empty()) return false;
  const auto& chosen = _candidates.size() == 1 ? *_candidates.front() : GetPatternWithHighestPoint(_candidates);
  return GetHintFromPattern(*chosen);
}

// Needs a non-empty list, since the pick indexes _best directly. The returned reference is to an
// entry of the hint record, not a copy.
const std::shared_ptr<Pattern>& HintSystem::GetPatternWithHighestPoint(
    const std::vector<const std::shared_ptr<Pattern>*>& patterns) {
  std::int32_t highest = 0;
  _best.clear();
  for (const auto* pattern : patterns) {
    const std::int32_t point = HintPatternFinder::GetPatternPoint(**pattern);
    // The empty test lets the first pattern set the mark whatever its points. Points 4, 7, 7, 2
    // leave the two sevens in _best, and one of them is drawn.
    if (_best.empty() || point > highest) {
      _best.clear();
      highest = point;
    }
    if (point == highest) _best.push_back(pattern);
  }
  // The random picks in this class rely on Range leaving out its upper bound: for three entries
  // the index must be 0, 1 or 2.
  return *_best[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(_best.size())))];
}

bool HintSystem::TryGetSimplePatternHint() {
  const auto& simple = _hintData->SimpleHintPatterns;
  if (simple.empty()) return false;
  return GetHintFromPattern(*simple[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(simple.size())))]);
}

bool HintSystem::GetHintFromPattern(const Pattern& pattern) {
  // Checked before _hint is cleared, so a failed attempt leaves it untouched and the caller can go
  // on to the next kind of hint.
  if (!pattern.keyNode || !pattern.keyNode->HasAnyItem()) return false;
  _hint.Clear();
  _hint.ItemStacksToMove.emplace_back(pattern.keyNode->CurrentItemStack, pattern.hintMoveDirection);
  _hint.ItemStacksToGlow.assign(pattern.itemStacks->begin(), pattern.itemStacks->end());
  return true;
}

bool HintSystem::TryGetCombinationExplosiveHint() {
  const auto& pairs = _hintData->CombinationExplosiveItemHints;
  if (pairs.empty()) return false;
  const auto& pair = pairs[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(pairs.size())))];
  _hint.Clear();
  _hint.ItemStacksToMove.emplace_back(pair.ItemStack1, pair.Slot1HintDirection);
  _hint.ItemStacksToMove.emplace_back(pair.ItemStack2, pair.Slot2HintDirection);
  _hint.ItemStacksToGlow.push_back(pair.ItemStack1);
  _hint.ItemStacksToGlow.push_back(pair.ItemStack2);
  _hint.SlotsToShowBorder.push_back(pair.ItemStack1->ParentSlot());
  _hint.SlotsToShowBorder.push_back(pair.ItemStack2->ParentSlot());
  return true;
}

bool HintSystem::TryGetSingleExplosiveHint() {
  const auto& slots = _hintData->SingleExplosiveItemHints;
  if (slots.empty()) return false;
  Slot* slot = slots[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(slots.size())))];
  _hint.Clear();
  // Side::Null stands for a piece used in place, matching the Side::Null check that let the slot
  // into the list. Nothing is set to glow or to get a border.
  _hint.ItemStacksToMove.emplace_back(slot->CurrentItemStack, Side::Null);
  return true;
}

}  // namespace tilvane::board
