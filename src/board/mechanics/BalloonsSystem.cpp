/*
 * Groups adjoining balloons into chunks and, when one balloon is destroyed, hits the rest of its
 * chunk in a spreading wave. OnBoardCreationComplete collects the balloons and their coordinates,
 * builds the chunks, and then sets up the lines from the sides found on the way. Update looks for
 * registered balloons among the frame's destroyed items and passes their chunk to HitChunk.
 */
#include "board/mechanics/BalloonsSystem.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/entities/BalloonStrategy.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

namespace {

constexpr Side StraightSides[] = {Side::Right, Side::Top, Side::Left, Side::Bottom};

Item* BalloonOn(const Slot& slot) {
  return slot.CurrentItemStack ? slot.CurrentItemStack->GetItemOfParentType(ItemType::Balloon) : nullptr;
}

Slot* SlotOf(const Item& item) {
  ItemStack* stack = item.Parent();
  return stack ? stack->ParentSlot() : nullptr;
}

}  // namespace

void BalloonsSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_mechanicHitActivationSystem)(_match3PresentationParameters);
}

void BalloonsSystem::OnBoardCreationComplete() {
  _hitData = &GetFrameData<HitData>();
  for (Slot* slot : SlotContainer->GetAllSlots())
    if (Item* balloon = slot ? BalloonOn(*slot) : nullptr) {
      _balloons.push_back(balloon->shared_from_this());
      // Stored now so that HitChunk need not rely on a destroyed balloon still having a slot.
      _balloonCoords[balloon] = slot->Coord;
    }
  AddBalloonsChunks();
  SetupBalloonLines();
}

const BalloonChunk* BalloonsSystem::ChunkOf(const Item& balloon) const {
  auto found = _balloonToChunk.find(&balloon);
  return found == _balloonToChunk.end() ? nullptr : found->second;
}

// A breadth-first fill: each outer pass starts a chunk from the first ungrouped balloon and takes
// in all it can reach. With balloons of one type at x = 0, 1 and 3 in a row, the first pass groups
// 0 and 1, the second leaves 3 alone.
void BalloonsSystem::AddBalloonsChunks() {
  std::vector<std::shared_ptr<Item>> ungrouped = _balloons;
  while (!ungrouped.empty()) {
    auto chunk = std::make_unique<BalloonChunk>();
    std::deque<std::shared_ptr<Item>> queue{ungrouped.front()};
    while (!queue.empty()) {
      std::shared_ptr<Item> balloon = std::move(queue.front());
      queue.pop_front();
      std::erase(ungrouped, balloon);
      std::vector<Side> sides;
      if (const Slot* slot = SlotOf(*balloon)) {
        for (Side side : StraightSides) {
          Slot* neighbourSlot = nullptr;
          if (!slot->StraightAdjacentSlots.TryGetValue(side, neighbourSlot) || !neighbourSlot) continue;
          // Asks for the balloon's own item type, not the parent type, so the type decides which
          // neighbours join.
          Item* neighbour = neighbourSlot->CurrentItemStack
                                ? neighbourSlot->CurrentItemStack->GetItem(balloon->Model()->itemType)
                                : nullptr;
          if (!neighbour) continue;
          // Recorded before the checks for visited balloons, so both balloons of a pair list the
          // side facing the other. Below them, the one handled second would lose its side.
          sides.push_back(side);
          if (_balloonToChunk.contains(neighbour)) continue;
          // Covers balloons waiting in the queue, which have no chunk yet: in a 2x2 square the
          // diagonal one is reached from two neighbours.
          const bool queued = std::any_of(queue.begin(), queue.end(),
                                          [neighbour](const std::shared_ptr<Item>& q) { return q.get() == neighbour; });
          if (!queued) queue.push_back(neighbour->shared_from_this());
        }
      }
      // The raw pointer stays valid, since moving the unique_ptr into _chunks leaves the chunk at
      // its address.
      _balloonToChunk[balloon.get()] = chunk.get();
      chunk->ItemToSides.emplace_back(std::move(balloon), std::move(sides));
    }
    _chunks.push_back(std::move(chunk));
  }
}

void BalloonsSystem::SetupBalloonLines() {
  for (const std::unique_ptr<BalloonChunk>& chunk : _chunks)
    for (const auto& [balloon, sides] : chunk->ItemToSides)
      if (auto* strategy = balloon->Facade ? dynamic_cast<BalloonStrategy*>(balloon->Facade->Strategy) : nullptr)
        strategy->SetupLines(sides);
}

void BalloonsSystem::Update(float) {
  for (const std::shared_ptr<Item>& destroyed : _hitData->DestroyedItems) {
    if (!destroyed || !destroyed->IsParentTypeOf({ItemType::Balloon})) continue;
    // Balloons already hit through their chunk were taken out of _balloons, so their own
    // destruction later does not start another wave.
    if (std::find(_balloons.begin(), _balloons.end(), destroyed) == _balloons.end()) continue;
    auto chunk = _balloonToChunk.find(destroyed.get());
    if (chunk != _balloonToChunk.end()) HitChunk(*chunk->second, *destroyed);
  }
}

void BalloonsSystem::HitChunk(const BalloonChunk& chunk, const Item& destroyedBalloon) {
  const Int2 origin = _balloonCoords.at(&destroyedBalloon);
  for (const auto& [balloon, sides] : chunk.ItemToSides) {
    if (balloon.get() == &destroyedBalloon) continue;
    _balloonToChunk.erase(balloon.get());
    std::erase(_balloons, balloon);
    ItemStack* stack = balloon->Parent();
    // A balloon without a stack is unregistered like the others but gets no hit.
    if (!stack) continue;
    const Int2 at = _balloonCoords.at(balloon.get());
    // Steps are counted along rows and columns: from (2, 3) to (4, 2) it is 2 + 1 = 3, so the hit
    // comes after three times balloonsHitDelay.
    const std::int32_t steps = std::abs(origin.x - at.x) + std::abs(origin.y - at.y);
    _mechanicHitActivationSystem->ActiveDelayedItemStackFullHit(
        stack->shared_from_this(), _match3PresentationParameters->balloonsHitDelay * static_cast<float>(steps));
  }
}

}  // namespace tilvane::board
