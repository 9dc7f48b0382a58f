/*
 * Runs chunks of lamp hubs, where each accepted hit on any hub uses up the lit lamp of its chunk
 * and lights the next. Board creation builds the chunks and sorts their lamp views; a region
 * change lights the first lamp of the chunks in view of it. During play the hub-to-chunk map leads
 * from a hit piece to its chunk, and a short lock per chunk limits how often it can be hit. After
 * the last lamp all hubs are hit and the chunk leaves the lookups.
 */
#include "board/mechanics/LampSystem.h"

#include <algorithm>

#include "board/model/core/HitData.h"
#include "board/model/core/ITargetCounter.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/EffectViews.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "platform/engine/Transform.h"

namespace tilvane::board {
namespace {

// A missing view sorts as if it stood at the origin.
engine::Vector3 PositionOf(const ILampView* lamp) {
  return lamp ? lamp->Position() : engine::Vector3{};
}

// The order in which a chunk's lamps light, by where their views stand.
bool LightsFirst(const LampHubChunkData& chunk, const ILampView* a,
                 const ILampView* b) {
  const engine::Vector3 p = PositionOf(a), q = PositionOf(b);
  // The main direction decides first and the alternate side breaks exact ties. For Top with Right,
  // lamps at (1,1), (0,0) and (0,1) light as (0,1), (1,1), (0,0). Equal positions give false both
  // ways, as std::sort requires.
  switch (chunk.Data.sortDirectrion) {
    case Side::Top:
      if (p.y != q.y) return p.y > q.y;
      return chunk.AlternateSide == Side::Right ? p.x < q.x : p.x > q.x;
    case Side::Bottom:
      if (p.y != q.y) return p.y < q.y;
      return chunk.AlternateSide == Side::Right ? p.x < q.x : p.x > q.x;
    case Side::Right:
      if (p.x != q.x) return p.x > q.x;
      return chunk.AlternateSide == Side::Top ? p.y < q.y : p.y > q.y;
    case Side::Left:
      if (p.x != q.x) return p.x < q.x;
      return chunk.AlternateSide == Side::Top ? p.y < q.y : p.y > q.y;
    default: return false;
  }
}

}  // namespace

void LampSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_mechanicHitActivationSystem)(_lampPresentationHandler)(_lampFactory)(_levelModel)(_targetManager);
}

void LampSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _targetTracker = _targetManager->GetTargetTracker(TargetItem::Lamp);
}

void LampSystem::OnBoardCreationComplete() {
  GameplaySystem::OnBoardCreationComplete();
  for (const Region& region : _levelModel->regions) {
    for (const LampChunkData& data : region.lampChunks) {
      // Held by unique pointer so that its address stays fixed: the hub map, the chunk list, the
      // locks and the lamp data all keep raw pointers to it.
      auto chunk = std::make_unique<LampHubChunkData>();
      chunk->Data = data;
      for (Int2 coord : data.slots) {
        Slot* slot = SlotContainer->IsInRange(coord.x, coord.y) ? (*SlotContainer)[coord] : nullptr;
        Item* hub = slot && slot->CurrentItemStack ? slot->CurrentItemStack->GetItem(ItemType::LampHub) : nullptr;
        if (!hub) continue;  // refused at load; a board edited since keeps the hubs it has
        chunk->Hubs.push_back(hub);
        _hubToChunk[hub] = chunk.get();
      }
      _chunks.push_back(chunk.get());
      _owned.push_back(std::move(chunk));
    }
  }
  // The lamp count must not exceed the listed lamps, or at() throws.
  for (LampHubChunkData* chunk : _chunks)
    for (std::int32_t i = 0; i < chunk->Data.lampsCount; ++i)
      chunk->Lamps.push_back(board::TryCreateEffect(
          _lampFactory, board::LampData{chunk->Data.lamps.at(static_cast<std::size_t>(i)), chunk}));
  _lampPresentationHandler->SetupChunks(_chunks);
  // Sorted only after the views have been made and set up, because the comparison reads their
  // positions.
  for (LampHubChunkData* chunk : _chunks)
    std::sort(chunk->Lamps.begin(), chunk->Lamps.end(),
              [chunk](const auto* a, const auto* b) { return LightsFirst(*chunk, a, b); });
  _lampPresentationHandler->SortChunkLayers(_chunks);
}

void LampSystem::OnRegionChange(const Region* currentRegion) {
  GameplaySystem::OnRegionChange(currentRegion);
  for (LampHubChunkData* chunk : _chunks) {
    // One hub inside the region is enough to start the whole chunk. Finished chunks are no longer
    // in the list and so are not lit again.
    const bool here = std::any_of(chunk->Hubs.begin(), chunk->Hubs.end(), [this](const Item* hub) {
      const ItemStack* stack = hub->Parent();
      return SlotContainer->IsInRegionRange(stack ? stack->ParentSlot() : nullptr);
    });
    if (here) LightUpLamp(*chunk, 0);
  }
}

board::LampHubChunkData* LampSystem::ChunkOf(const Item& hub) const {
  const auto found = _hubToChunk.find(&hub);
  return found == _hubToChunk.end() ? nullptr : found->second;
}

void LampSystem::LightUpLamp(LampHubChunkData& chunk, std::int32_t index) {
  chunk.CurrentLampIndex = index;
  _lampPresentationHandler->LightUpLamp(chunk, index);
}

void LampSystem::Update(float dt) {
  for (const std::shared_ptr<ItemHitData>& hit : _hitData->ItemsStartedBeingHit) {
    if (!hit || !hit->Item || !hit->Item->IsTypeOf({ItemType::LampHub})) continue;
    LampHubChunkData* chunk = ChunkOf(*hit->Item);
    // A match touching several hubs of one chunk counts once: the first hit sets the lock, and the
    // others of the same frame stop here.
    if (!chunk || _lockedChunks.contains(chunk)) continue;
    // Only matches and rainbows must carry the lit lamp's colour; hits of other causes pass with
    // any colour or no cause piece.
    if (hit->HitCause == HitCause::Match || hit->HitCause == HitCause::Rainbow) {
      const BeadColor lit = chunk->Data.lamps.at(static_cast<std::size_t>(chunk->CurrentLampIndex));
      const ItemModel* cause = hit->CauseItem ? hit->CauseItem->Model() : nullptr;
      if (!cause || cause->color != lit) continue;
    }
    HitChunk(*chunk);
  }
  // Locks run down after the hits are handled, so a lock that ends in this frame still blocked
  // this frame's hits. With 0.5 left and a step of 0.25, it is gone after two updates.
  for (auto it = _lockedChunks.begin(); it != _lockedChunks.end();) {
    it->second -= dt;
    it = it->second <= 0.0f ? _lockedChunks.erase(it) : std::next(it);
  }
}

void LampSystem::HitChunk(LampHubChunkData& chunk) {
  ITargetCounter* goalIcon = _targetTracker ? _targetTracker->GetTargetPresentationController() : nullptr;
  if (_targetTracker) _targetTracker->DecreaseRemainingTarget();
  if (goalIcon) goalIcon->IncreasePendingGatherings();
  _lampPresentationHandler->HitLampInChunk(chunk, [goalIcon] {
    if (goalIcon) goalIcon->DecreasePendingGatherings();
  });
  _lockedChunks[&chunk] = GuardSeconds;
  // With 3 lamps, hits at index 0 and 1 light the next one; at index 2 the test 3 < 3 fails and
  // the chunk ends. The goal has dropped by one for each of the three.
  if (chunk.CurrentLampIndex + 1 < chunk.Data.lampsCount) {
    LightUpLamp(chunk, chunk.CurrentLampIndex + 1);
    return;
  }
  _lampPresentationHandler->SetHubsSkin(chunk, "default");
  for (Item* hub : chunk.Hubs) {
    _lampPresentationHandler->PlayLampHubExplosionAnimation(*hub);
    // Hubs keep their layer against ordinary hits; the chunk's end empties them for the hit that takes them.
    hub->ImplicitChangeLayer(0);
    if (ItemStack* stack = hub->Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  }
  // Forgetting the hubs makes later hits on them find no chunk. The chunk object itself stays
  // owned, so its entry among the locks remains valid until it runs out.
  for (Item* hub : chunk.Hubs) _hubToChunk.erase(hub);
  std::erase(_chunks, &chunk);
}

}  // namespace tilvane::board
