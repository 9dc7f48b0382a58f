/*
 * Keeps a changing group of the region's telephones ringing and passes hits on to ringing ones
 * alone. OnRegionChange collects the telephones and has the first group picked; Update handles
 * hits and, after a settled move, either plays the second animation on the same group or has a new
 * one picked. Answer takes a hit telephone out of the lists, and once the group is empty a new
 * pick is due when the board settles.
 */
#include "board/mechanics/TelephoneSystem.h"

#include <algorithm>

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/Region.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TelephoneStrategy.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "platform/core/Random.h"

namespace tilvane::board {

namespace {
bool IsTelephone(const Item& item) { return item.Model() && item.Model()->itemType == ItemType::Telephone; }

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void TelephoneSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_telephonePresentationHandler)(_mechanicHitActivationSystem)(_boardStabilityHandler);
}

void TelephoneSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
}

// The first range containing the number wins, both ends included; one rings if none matches. A
// range of 3 to 5 with ringing 2 gives 2 for four telephones.
std::int32_t TelephoneSystem::NumberToRing(std::size_t telephones) const {
  const auto n = static_cast<std::int32_t>(telephones);
  for (const RingingTelephonesData& entry : _currentRegionTelephonesData)
    if (entry.min <= n && n <= entry.max) return entry.ringing;
  return 1;
}

bool TelephoneSystem::IsRinging(const Item& telephone) const {
  return std::any_of(_currentRingingTelephones.begin(), _currentRingingTelephones.end(),
                     [&](const std::shared_ptr<Item>& ringing) { return ringing.get() == &telephone; });
}

// Does nothing when the strategy is missing or of another kind, as the cast then gives null.
void TelephoneSystem::SetRinging(Item& telephone, bool isRinging) {
  if (auto* strategy = dynamic_cast<TelephoneStrategy*>(telephone.GetEntityStrategy()))
    strategy->SetRingingState(isRinging);
}

void TelephoneSystem::OnRegionChange(const Region* region) {
  GameplaySystem::OnRegionChange(region);
  // _currentRingingTelephones is not cleared here: ChangeRingingTelephones needs it to silence
  // those still ringing from the old region.
  _telephones.clear();
  _currentRegionInitialTelephones.clear();
  _currentRegionTelephonesData.clear();
  const std::vector<Int2>* initial = nullptr;
  if (region && region->telephonesData) {
    _currentRegionTelephonesData = region->telephonesData->ringingTelephones;
    initial = &region->telephonesData->initialRingingTelephones;
  }
  for (Slot* slot : *Slots) {
    if (!slot->CurrentItemStack) continue;
    for (const std::shared_ptr<Item>& item : slot->CurrentItemStack->Items()) {
      if (!IsTelephone(*item)) continue;
      _telephones.push_back(item);
      if (initial && Contains(*initial, slot->Coord)) _currentRegionInitialTelephones.push_back(item);
    }
  }
  ChangeRingingTelephones();
}

void TelephoneSystem::ChangeRingingTelephones() {
  for (const std::shared_ptr<Item>& ringing : _currentRingingTelephones) {
    _telephonePresentationHandler->StopRingingAnimation(*ringing);
    SetRinging(*ringing, false);
  }
  const std::int32_t count = NumberToRing(_telephones.size());
  std::vector<std::shared_ptr<Item>> candidates;
  // Has to run before the ringing list is cleared, because IsRinging reads it to leave out the
  // group that has just rung.
  for (const std::shared_ptr<Item>& telephone : _telephones)
    if (!IsRinging(*telephone)) candidates.push_back(telephone);
  // With 3 telephones, 2 of them ringing and a count of 2, one candidate is too few, so the draw
  // is from all three and a telephone may ring twice running.
  if (static_cast<std::int32_t>(candidates.size()) < count || _telephones.size() <= 1) candidates = _telephones;
  if (candidates.empty() && _currentRegionInitialTelephones.empty()) return;

  _currentRingingTelephones.clear();
  _currentRingingTelephoneTurn = 0;
  // Places go first to the telephones the level names, by index, then to random candidates.
  // Erasing each pick keeps it from being drawn again, and the loop may end with fewer than count
  // ringing.
  for (std::int32_t i = 0; i < count; ++i) {
    std::shared_ptr<Item> chosen;
    if (i < static_cast<std::int32_t>(_currentRegionInitialTelephones.size())) {
      chosen = _currentRegionInitialTelephones[static_cast<std::size_t>(i)];
    } else {
      if (candidates.empty()) break;
      chosen = candidates[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(candidates.size())))];
    }
    _currentRingingTelephones.push_back(chosen);
    _telephonePresentationHandler->PlayRingingAnimation1(*chosen);
    SetRinging(*chosen, true);
    std::erase(candidates, chosen);
    if (candidates.empty()) break;
  }
}

// The argument must not refer to an element of these lists, since erasing shifts elements while
// still comparing with it; Update passes the hit record's own pointer. The initial list is read at
// each pick, so an answered telephone has to leave it too.
void TelephoneSystem::Answer(const std::shared_ptr<Item>& telephone) {
  std::erase(_currentRingingTelephones, telephone);
  std::erase(_telephones, telephone);
  std::erase(_currentRegionInitialTelephones, telephone);
  SetRinging(*telephone, false);
  if (ItemStack* stack = telephone->Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  if (_currentRingingTelephones.empty()) _waitingForStableState = true;
}

void TelephoneSystem::Update(float) {
  for (const ItemDestructionData& destruction : _hitData->ItemsToDestroyManually) {
    const std::shared_ptr<Item>& telephone = destruction.Item;
    if (!telephone || !IsTelephone(*telephone)) continue;
    if (IsRinging(*telephone))
      Answer(telephone);
    else
      telephone->ImplicitChangeLayer(telephone->Model()->layer);  // a silent telephone shrugs the hit off
  }

  // The flag outlasts the frame's action data, so a move is remembered until the board settles,
  // and several moves before then count as one.
  if (_userActionData->IsAnyActionDoneByUser()) _waitingForStableState = true;
  if (!_waitingForStableState || !_boardStabilityHandler->IsInStableWaitingState()) return;
  _waitingForStableState = false;
  // A pick sets the counter to 0. The first settled move makes it 1 and plays the second
  // animation; the next makes it 2 and picks a new group. An empty group is replaced whatever the
  // counter says.
  ++_currentRingingTelephoneTurn;
  if (_currentRingingTelephoneTurn > 1 || _currentRingingTelephones.empty()) {
    ChangeRingingTelephones();
    return;
  }
  for (const std::shared_ptr<Item>& ringing : _currentRingingTelephones)
    _telephonePresentationHandler->PlayRingingAnimation2(*ringing);
}

}  // namespace tilvane::board
