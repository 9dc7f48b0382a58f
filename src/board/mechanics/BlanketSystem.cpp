/*
 * Groups blanket pieces into connected chunks once the board is complete, then turns hits on those
 * pieces into lost stitch layers. Update passes started blanket hits to TryHitStitches, which
 * picks at most one stitch for HitStitch to lower. A stitch at layer 0 leaves its chunk when its
 * view reports the removal done, or at once if it has no view; the last one to leave starts the
 * timed removal of the pieces. _allChunks owns the chunks while _stitchToChunk holds raw pointers
 * to them, so a chunk's entries must be gone from there before the chunk is erased.
 */
#include "board/mechanics/BlanketSystem.h"

#include <algorithm>
#include <deque>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "platform/engine/Resources.h"

namespace tilvane::board {

namespace {

constexpr Side StraightSides[] = {Side::Right, Side::Top, Side::Left, Side::Bottom};

Slot* SlotOf(const Item& item) {
  ItemStack* stack = item.Parent();
  return stack ? stack->ParentSlot() : nullptr;
}

Item* PieceOn(const Slot& slot) {
  return slot.CurrentItemStack ? slot.CurrentItemStack->GetItem(ItemType::Blanket) : nullptr;
}

// Lowest row first, then left to right.
bool ByRowThenColumn(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
  const Slot* sa = SlotOf(*a);
  const Slot* sb = SlotOf(*b);
  // Pieces without a slot sort last and two of them count as equal, which keeps this a valid
  // ordering for the sort. Cells (2,0), (0,1) and (1,0) come out as (1,0), (2,0), (0,1).
  if (!sa || !sb) return sa != nullptr;
  if (sa->Coord.y != sb->Coord.y) return sa->Coord.y < sb->Coord.y;
  return sa->Coord.x < sb->Coord.x;
}

bool IsSidedMatchHit(const ItemHitData& hit) {
  return hit.HitCause == HitCause::Match &&
         (hit.HitType == HitType::Direct || hit.HitType == HitType::Side || hit.HitType == HitType::SideTouch);
}

engine::Vector3 PositionOf(const Slot& slot) { return {slot.Position.x, slot.Position.y, 0.0f}; }

}  // namespace

void BlanketSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_itemBorderPresentationHandler)(_presentationHandler)(_prefabs)(_levelModel)(_coroutineHandler)(
        _match3PresentationParameters)
      .Optional(_stitchFactory);
}

void BlanketSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

// The order matters: the border handler is initialized before SetupBlanketVisuals uses it, and
// AddBlanketChunks needs both the records from SetupDataPerRegion and the pieces that
// SetupBlanketVisuals collects.
void BlanketSystem::OnBoardCreationComplete() {
  _itemBorderPresentationHandler->Initialize(ItemType::Blanket, _prefabs->blanketBorder);
  SetupDataPerRegion();
  SetupBlanketVisuals();
  AddBlanketChunks();
}

void BlanketSystem::SetupDataPerRegion() {
  for (const Region& region : _levelModel->regions)
    for (const BlanketData& data : region.blanketData) _stitchedBlanketData.push_back(data);
}

void BlanketSystem::SetupBlanketVisuals() {
  for (Slot* slot : SlotContainer->GetAllSlots()) {
    Item* piece = slot ? PieceOn(*slot) : nullptr;
    if (!piece) continue;
    _unvisitedPieces.push_back(piece->shared_from_this());
    _itemBorderPresentationHandler->UpdateSlotAndAdjacentSlotsBorder(*slot, true);
  }
}

const BlanketData* BlanketSystem::StitchedDataAt(Int2 coord) const {
  auto found = std::find_if(_stitchedBlanketData.begin(), _stitchedBlanketData.end(),
                            [coord](const BlanketData& data) { return data.coord == coord; });
  return found == _stitchedBlanketData.end() ? nullptr : &*found;
}

void BlanketSystem::AddBlanketChunks() {
  _allChunks.clear();
  _stitchToChunk.clear();
  // A breadth-first walk from the first unvisited piece gathers one chunk. That piece leaves the
  // list in the first step, so the outer loop comes to an end.
  while (!_unvisitedPieces.empty()) {
    auto chunk = std::make_unique<BlanketChunk>();
    std::deque<std::shared_ptr<Item>> queue{_unvisitedPieces.front()};
    while (!queue.empty()) {
      std::shared_ptr<Item> piece = std::move(queue.front());
      queue.pop_front();
      // Two neighbours can queue the same piece before it is visited: in a 2 by 2 blanket the
      // corner opposite the start is queued from both sides. Without this check it would be listed
      // twice and its stitches created twice.
      if (std::find(chunk->Pieces.begin(), chunk->Pieces.end(), piece) != chunk->Pieces.end()) continue;
      chunk->Pieces.push_back(piece);
      std::erase(_unvisitedPieces, piece);
      Slot* slot = SlotOf(*piece);
      if (!slot) continue;
      if (const BlanketData* data = StitchedDataAt(slot->Coord)) {
        for (const BlanketStitchesData& record : data->stitchesData) {
          auto stitch = std::make_shared<BlanketStitch>(BlanketStitch{piece, record, nullptr});
          // A board without the stitch's view (headless play) keeps the stitch without one.
          if (_stitchFactory && engine::Resources::HasTemplate(_prefabs->stitch)) {
            stitch->StitchController = _stitchFactory->Create(record);
            if (stitch->StitchController) stitch->StitchController->Setup(PositionOf(*slot));
          }
          chunk->Stitches.push_back(stitch);
          // The raw pointer stays valid after the chunk moves into _allChunks, because moving a
          // unique_ptr leaves the object where it is.
          _stitchToChunk.emplace_back(stitch, chunk.get());
        }
      }
      for (Side side : StraightSides) {
        Slot* neighbour = nullptr;
        if (!slot->StraightAdjacentSlots.TryGetValue(side, neighbour) || !neighbour) continue;
        Item* next = PieceOn(*neighbour);
        if (!next) continue;
        const bool inChunk = std::any_of(chunk->Pieces.begin(), chunk->Pieces.end(),
                                         [next](const std::shared_ptr<Item>& p) { return p.get() == next; });
        if (!inChunk) queue.push_back(next->shared_from_this());
      }
    }
    _allChunks.push_back(std::move(chunk));
  }
}

void BlanketSystem::Update(float) {
  // Stitch views may report back within this walk; an index walk sees a stable prefix.
  const auto& started = _hitData->ItemsStartedBeingHit;
  for (std::size_t i = 0; i < started.size(); ++i) {
    const std::shared_ptr<ItemHitData> hit = started[i];
    if (hit && hit->Item && hit->Item->IsTypeOf({ItemType::Blanket})) TryHitStitches(*hit);
  }
}

void BlanketSystem::TryHitStitches(const ItemHitData& hit) {
  // Any entry of the piece will do, as all its stitches belong to one chunk. A piece with no
  // stitches left has no entry, and a hit on it does nothing here.
  auto owner = std::find_if(_stitchToChunk.begin(), _stitchToChunk.end(),
                            [&hit](const auto& entry) { return entry.first->Item == hit.Item; });
  if (owner == _stitchToChunk.end()) return;
  BlanketChunk& chunk = *owner->second;
  std::vector<std::shared_ptr<BlanketStitch>> onPiece;
  for (const std::shared_ptr<BlanketStitch>& stitch : chunk.Stitches)
    if (stitch->Item == hit.Item) onPiece.push_back(stitch);
  if (onPiece.empty()) return;
  std::shared_ptr<BlanketStitch> chosen;
  if (!IsSidedMatchHit(hit)) {
    chosen = onPiece.front();
  } else if (hit.CauseItem) {
    const Slot* causeSlot = SlotOf(*hit.CauseItem);
    const Slot* pieceSlot = SlotOf(*hit.Item);
    const Side side = causeSlot && pieceSlot ? Int2::RelativeSide(causeSlot->Coord, pieceSlot->Coord) : Side::Null;
    // Stitches at layer 0 are passed over, since they stay listed until their removal ends. If no
    // stitch is left on that side, the hit has no effect.
    if (side != Side::Null)
      for (const std::shared_ptr<BlanketStitch>& stitch : onPiece)
        if (stitch->Data.side == side && stitch->Data.layer >= 1) {
          chosen = stitch;
          break;
        }
  }
  // The chunk may be erased inside this call, so nothing here touches it afterwards.
  if (chosen) HitStitch(chosen, chunk);
}

void BlanketSystem::HitStitch(const std::shared_ptr<BlanketStitch>& stitch, BlanketChunk& chunk) {
  if (stitch->Data.layer <= 0) return;
  --stitch->Data.layer;
  if (stitch->Data.layer > 0) {
    if (stitch->StitchController) stitch->StitchController->HitStitch(stitch->Data, nullptr);
    return;
  }
  BlanketChunk* owner = &chunk;
  // The stitch is captured by shared pointer because CheckBlanketDestruction drops the references
  // in both lists before the view is destroyed. The raw owner pointer holds because this stitch
  // stays in its chunk until then, and a chunk is erased only when it has no stitches.
  auto removed = [this, stitch, owner] {
    CheckBlanketDestruction(stitch, *owner);
    if (stitch->StitchController) stitch->StitchController->Destroy();
    stitch->StitchController = nullptr;
  };
  if (stitch->StitchController)
    stitch->StitchController->RemoveStitch(std::move(removed));
  else
    removed();
}

void BlanketSystem::CheckBlanketDestruction(const std::shared_ptr<BlanketStitch>& stitch, BlanketChunk& chunk) {
  if (stitch->Data.layer != 0) return;
  std::erase(chunk.Stitches, stitch);
  std::erase_if(_stitchToChunk, [&stitch](const auto& entry) { return entry.first == stitch; });
  if (chunk.Stitches.empty()) DestroyBlanketChunk(chunk);
}

void BlanketSystem::DestroyBlanketChunk(BlanketChunk& chunk) {
  // A copy, since the chunk is erased at the end of this method while its pieces still wait for
  // their turn.
  std::vector<std::shared_ptr<Item>> pieces = chunk.Pieces;
  std::stable_sort(pieces.begin(), pieces.end(), ByRowThenColumn);
  const float delay = _match3PresentationParameters->blanketBorderDestructionDelay;
  const float duration = _match3PresentationParameters->blanketBorderDestructionDuration;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    std::weak_ptr<Item> weak = pieces[k];
    // With a delay of 0.1 and a duration of 0.5, the third piece (k = 2) starts its animation at
    // 0.3 and leaves its stack at 0.8. The weak pointers let a piece that disappears earlier be
    // skipped instead of kept alive.
    _coroutineHandler->ActionAfterDelay(static_cast<float>(k + 1) * delay, [this, weak, duration] {
      const std::shared_ptr<Item> piece = weak.lock();
      if (!piece) return;
      _presentationHandler->PlayDestructionAnimation(*piece);
      _coroutineHandler->ActionAfterDelay(duration, [this, weak] {
        const std::shared_ptr<Item> lifted = weak.lock();
        ItemStack* stack = lifted ? lifted->Parent() : nullptr;
        if (!stack) return;
        if (Slot* slot = stack->ParentSlot()) _itemBorderPresentationHandler->RemoveBorder(*slot);
        stack->RemoveItemImplicitly(ItemType::Blanket);
      });
    });
  }
  std::erase_if(_allChunks, [&chunk](const std::unique_ptr<BlanketChunk>& c) { return c.get() == &chunk; });
}

}  // namespace tilvane::board
