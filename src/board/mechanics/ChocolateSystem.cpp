/*
 * Groups the board's chocolate boxes into chunks and feeds them with destroyed chocolates. A box
 * leaves _boxes when a chocolate is sent to it, and _boxesBackup when that chocolate lands. With a
 * chunk of 3, the third sending already turns the next chocolate to another chunk, while the hit
 * on the chunk waits for the last landing. OnBoardCreationComplete builds chunks and borders,
 * OnRegionChange picks and orders the chunks to fill, and Update sends the chocolates.
 */
#include "board/mechanics/ChocolateSystem.h"

#include <algorithm>
#include <deque>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/Utils.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

namespace {

// Comparing the result with a stored pointer tells whether that box still stands on its cell,
// without reading the stored item.
Item* BoxOn(const Slot& slot) {
  return slot.CurrentItemStack ? slot.CurrentItemStack->GetItem(ItemType::ChocolateBox) : nullptr;
}

Side Mirrored(Side side) {
  switch (side) {
    case Side::Right: return Side::Left;
    case Side::Left: return Side::Right;
    case Side::Top: return Side::Bottom;
    case Side::Bottom: return Side::Top;
    default: return side;
  }
}

}  // namespace

void ChocolateSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_chocolatePresentationHandler)(_mechanicHitActivationSystem)(_match3PresentationParameters);
}

void ChocolateSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _chocolateItemTypes = Items::GetChocolateTypes();
}

void ChocolateSystem::OnBoardCreationComplete() {
  const float desired = _match3PresentationParameters->chocolateBoxDesiredDestructionDuration;
  // A real duration of 2 and a desired one of 1 give a scale of 2.0. A desired duration of zero or
  // less keeps the scale at 1 and avoids the division.
  const float timeScale = desired > 0.0f ? _match3PresentationParameters->chocolateBoxRealDestructionDuration / desired
                                         : 1.0f;
  for (Slot* slot : SlotContainer->GetAllSlots()) {
    Item* box = BoxOn(*slot);
    if (!box) continue;
    _boxes.push_back({box, slot});
    _boxToBorders[box];
    _chocolatePresentationHandler->SetBoxTimeScale(*box, timeScale);
  }

  // Chunks: breadth-first over straight neighbours, in board order.
  _boxesBackup = _boxes;
  std::vector<Box> unvisited = _boxes;
  while (!unvisited.empty()) {
    const std::size_t chunkIndex = _allChunks.size();
    Chunk chunk;
    std::deque<Box> queue{unvisited.front()};
    // A box can touch two boxes of the same chunk, as the last corner of a 2x2 block does; this
    // list keeps it from being queued twice.
    std::vector<const Item*> queued{unvisited.front().item};
    while (!queue.empty()) {
      const Box box = queue.front();
      queue.pop_front();
      chunk.Boxes.push_back(box);
      _boxToChunk[box.item] = chunkIndex;
      std::erase(unvisited, box);
      for (const Box& other : unvisited) {
        if (std::find(queued.begin(), queued.end(), other.item) != queued.end()) continue;
        // A sum of 1 means a shared side: (2,3) and (2,4) join, while (2,3) and (3,4) give 2 and
        // do not.
        if (std::abs(other.slot->Coord.x - box.slot->Coord.x) + std::abs(other.slot->Coord.y - box.slot->Coord.y) != 1)
          continue;
        queue.push_back(other);
        queued.push_back(other.item);
      }
    }
    _allChunks.push_back(std::move(chunk));
  }

  // Borders: one per side; two touching boxes share the one between them.
  for (const Box& box : _boxes) {
    for (Side side : {Side::Right, Side::Top, Side::Left, Side::Bottom}) {
      Slot* neighbour = nullptr;
      box.slot->StraightAdjacentSlots.TryGetValue(side, neighbour);
      std::map<Side, engine::Component*>& borders = _boxToBorders[box.item];
      // Set earlier from the other side: a box that creates its Right border also stores it as the
      // Left border of the box beside it, so the pair gets one component.
      if (borders.contains(side)) continue;
      Item* neighbourBox = neighbour ? BoxOn(*neighbour) : nullptr;
      engine::Component* border =
          _chocolatePresentationHandler->CreateBorder(*box.item, side, neighbourBox != nullptr);
      borders[side] = border;
      if (neighbourBox) _boxToBorders[neighbourBox][Mirrored(side)] = border;
    }
  }
}

void ChocolateSystem::OnRegionChange(const Region* currentRegion) {
  GameplaySystem::OnRegionChange(currentRegion);
  _regionChunks.clear();
  for (std::size_t i = 0; i < _allChunks.size(); ++i) {
    const std::vector<Box>& boxes = _allChunks[i].Boxes;
    if (std::any_of(boxes.begin(), boxes.end(), [this](const Box& b) { return SlotContainer->IsInRegionRange(b.slot); }))
      _regionChunks.push_back(i);
  }
  // The shuffle must come before the sort: a stable sort keeps the shuffled order among equal
  // layers. The first box's layer stands for its whole chunk.
  app::Utils::Shuffle(_regionChunks);
  std::stable_sort(_regionChunks.begin(), _regionChunks.end(), [this](std::size_t a, std::size_t b) {
    return _allChunks[a].Boxes.front().item->SecondaryLayer() < _allChunks[b].Boxes.front().item->SecondaryLayer();
  });
}

// The pointers lead into _allChunks, which grows only in OnBoardCreationComplete, so they hold as
// long as that does not run again.
std::vector<const ChocolateSystem::Chunk*> ChocolateSystem::RegionChunks() const {
  std::vector<const Chunk*> chunks;
  for (std::size_t i : _regionChunks) chunks.push_back(&_allChunks[i]);
  return chunks;
}

void ChocolateSystem::Update(float) {
  for (const std::shared_ptr<Item>& destroyed : _hitData->DestroyedItems) {
    if (!destroyed) continue;
    if (!destroyed->IsTypeOf(std::span<const ItemType>(_chocolateItemTypes))) continue;
    HandleChocolateHit(*destroyed);
  }
}

void ChocolateSystem::HandleChocolateHit(const Item& chocolate) {
  Box box;
  // With no box left to fill, the chocolate is not sent anywhere and no cell is locked.
  if (!GetEmptyChocolateBoxToHit(box)) return;
  box.slot->FullyLock(LockCause::Chocolate);
  const ItemStack* stack = chocolate.Parent();
  const engine::Vector3 from =
      stack ? engine::Vector3{stack->Position.x, stack->Position.y, 0.0f} : engine::Vector3{};
  const std::string skin = chocolate.Model() ? chocolate.Model()->skin : std::string();
  const ItemModel* model = chocolate.Model();
  // The callback copies the box because the local is gone by the time of landing, and looks at the
  // cell again because the box may have left it. The lock is released before OnChocolateArrived,
  // which may send a hit to this very cell.
  _chocolatePresentationHandler->CreateChocolate(*box.slot, from, skin, [this, box, model] {
    if (BoxOn(*box.slot) == box.item && model) _chocolatePresentationHandler->SetFullAnimation(*box.item, *model);
    box.slot->FullyUnlock();
    OnChocolateArrived(box);
  });
}

// Returns the address of out when a box was found, else null. It stays with _currentChunk until
// none of that chunk's boxes is left in _boxes, then drops the chunk and goes on with the front of
// _regionChunks; chunks filled earlier are passed over in the same loop.
ChocolateSystem::Box* ChocolateSystem::GetEmptyChocolateBoxToHit(Box& out) {
  while (!_regionChunks.empty()) {
    if (_currentChunk < 0) _currentChunk = static_cast<std::int64_t>(_regionChunks.front());
    const auto current = static_cast<std::size_t>(_currentChunk);
    auto candidate = std::find_if(_boxes.begin(), _boxes.end(), [this, current](const Box& b) {
      auto chunk = _boxToChunk.find(b.item);
      return chunk != _boxToChunk.end() && chunk->second == current;
    });
    if (candidate != _boxes.end()) {
      out = *candidate;
      _boxes.erase(candidate);
      return &out;
    }
    std::erase(_regionChunks, current);
    if (_regionChunks.empty()) break;
    _currentChunk = static_cast<std::int64_t>(_regionChunks.front());
  }
  return nullptr;
}

void ChocolateSystem::OnChocolateArrived(const Box& box) {
  std::erase(_boxesBackup, box);
  auto chunkOf = _boxToChunk.find(box.item);
  if (chunkOf == _boxToChunk.end()) return;
  const std::size_t chunk = chunkOf->second;
  // Both a box without a chocolate and one whose chocolate is still flying are in _boxesBackup, so
  // either keeps the chunk waiting.
  const bool waiting = std::any_of(_boxesBackup.begin(), _boxesBackup.end(), [this, chunk](const Box& b) {
    auto found = _boxToChunk.find(b.item);
    return found != _boxToChunk.end() && found->second == chunk;
  });
  if (waiting) return;
  for (const Box& b : _allChunks[chunk].Boxes) {
    // A box taken off the board by other means is not there to hit.
    if (BoxOn(*b.slot) == b.item) _mechanicHitActivationSystem->ActiveItemStackHit(b.slot->CurrentItemStack);
    // Dropping the entry marks the chunk as settled; a later call for one of its boxes ends at the
    // lookup above.
    _boxToChunk.erase(b.item);
  }
}

}  // namespace tilvane::board
