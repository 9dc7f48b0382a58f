/*
 * Lays out and drives the lamp chunks of the board. SetupChunk finds the key hub, spreads the
 * lamps from it along the sides where the other hubs lie, and picks for each hub the clip that
 * fits its neighbours. LightUpLamp colours one lamp and the hubs, and HitLampInChunk sends off the
 * lamp at the chunk's CurrentLampIndex. The handler keeps no chunk state of its own: it reads and
 * writes the records passed in.
 */
#include "board_view/LampPresentationHandler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board_view/SlotFacade.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {
namespace {

using board::Side;

// This order decides which side gets its lamps first and which side ends up as AlternateSide, so
// changing it changes the layout.
constexpr std::array<Side, 4> kSides{Side::Right, Side::Top, Side::Left, Side::Bottom};

const board::Slot* SlotOf(const board::Item& item) {
  const board::ItemStack* stack = item.Parent();
  return stack ? stack->ParentSlot() : nullptr;
}

// The facade is a board type, so the cast finds out whether it is also an engine component; if
// not, or without a skeleton below it, the result is null.
anim::SkeletonAnimation* SkeletonOf(const board::Item& item) {
  auto* view = dynamic_cast<engine::Component*>(item.GetEntityFacade());
  return view ? view->gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true) : nullptr;
}

// Gives one entry per hub, with a default coordinate for a hub that is null or has no slot, so
// that an index into the result is also an index into chunk.Hubs.
std::vector<board::Int2> CoordsOf(const board::LampHubChunkData& chunk) {
  std::vector<board::Int2> coords;
  for (const board::Item* hub : chunk.Hubs) {
    const board::Slot* slot = hub ? SlotOf(*hub) : nullptr;
    coords.push_back(slot ? slot->Coord : board::Int2{});
  }
  return coords;
}

// Spreads a side's lamps evenly over the length of its hubs. With 3 hubs and 4 lamps the step is
// 0.75, so lamp 1 stands 0.75 from the key and lamp 4 stands 3 away. totalLamps must not be 0.
engine::Vector3 LampPosition(Side side, engine::Vector3 key, int n, int totalLamps, int totalHubs) {
  const float offset = static_cast<float>(totalHubs) / static_cast<float>(totalLamps) * static_cast<float>(n);
  switch (side) {
    case Side::Right: return {key.x + offset, key.y, 0.0f};
    case Side::Top: return {key.x, key.y + offset, 0.0f};
    case Side::Left: return {key.x - offset, key.y, 0.0f};
    case Side::Bottom: return {key.x, key.y - offset, 0.0f};
    default: throw std::out_of_range("side");
  }
}

}  // namespace

// The flags tell where a neighbouring hub lies, while the corner and end clips are named for the
// opposite sides: neighbours at top and right give "hub_down_left". The straight pairs are tested
// first, so a T or a cross takes a straight clip; right, left and top together give
// "hub_horizontal".
std::string_view LampPresentationHandler::HubShape(bool right, bool top, bool left, bool bottom) {
  if (right && left) return "hub_horizontal";
  if (top && bottom) return "hub_vertical";
  if (top && right) return "hub_down_left";
  if (top && left) return "hub_down_right";
  if (bottom && right) return "hub_up_left";
  if (bottom && left) return "hub_up_right";
  if (bottom) return "hub_up";
  if (top) return "hub_down";
  if (right) return "hub_left";
  if (left) return "hub_right";
  return "idle";
}

std::string LampPresentationHandler::GetSkinName(board::BeadColor color) {
  switch (color) {
    case board::BeadColor::Blue: return "Blue";
    case board::BeadColor::Red: return "Red";
    case board::BeadColor::Green: return "Green";
    case board::BeadColor::Yellow: return "Yellow";
    case board::BeadColor::Cyan: return "Cyan";
    case board::BeadColor::Pink: return "Pink";
    // A lamp must have a colour: unlike the jar's skin there is no "Empty" to fall back on.
    default: throw std::out_of_range("color");
  }
}

// Returns one position per lamp and also sets chunk.AlternateSide. Take 3 hubs to the right, 1 on
// top and 6 lamps: lamp 0 stays on the key and 5 are left. Right gets ceil(3/4 * 5) = 4 and Top
// gets ceil(1/4 * 5) = 2, one more than remain, so Top receives a single lamp, 0.5 above the key.
std::vector<engine::Vector3> LampPresentationHandler::LampPositions(board::LampHubChunkData& chunk,
                                                                    engine::Vector3 keyPosition,
                                                                    const std::vector<board::Int2>& coords) {
  const int key = board::KeyHubIndex(coords);
  const int lamps = static_cast<int>(chunk.Lamps.size());
  // Every lamp starts on the key hub, so one that is dealt no place below stays there.
  std::vector<engine::Vector3> positions(static_cast<std::size_t>(lamps), keyPosition);
  if (key < 0 || lamps == 0) return positions;
  std::map<Side, int> hubsOnSide;
  for (std::size_t i = 0; i < coords.size(); ++i) {
    if (static_cast<int>(i) == key) continue;
    const board::Int2 d{coords[i].x - coords[static_cast<std::size_t>(key)].x,
                        coords[i].y - coords[static_cast<std::size_t>(key)].y};
    // x decides before y: a hub at (2, 1) from the key counts as Right, and y matters only in the
    // key's own column.
    ++hubsOnSide[d.x >= 1 ? Side::Right : d.x < 0 ? Side::Left : d.y > 0 ? Side::Top : Side::Bottom];
  }
  int total = 0;
  for (Side side : kSides) total += hubsOnSide[side];
  std::map<Side, int> lampsOnSide;
  for (Side side : kSides)
    lampsOnSide[side] = total == 0 ? 0
                                   : static_cast<int>(std::ceil(static_cast<float>(hubsOnSide[side]) /
                                                                static_cast<float>(total) *
                                                                static_cast<float>(chunk.Data.lampsCount - 1)));
  // The last side in kSides order that has lamps and is not the sort direction wins. If there is
  // none, AlternateSide keeps its earlier value.
  for (Side side : kSides)
    if (lampsOnSide[side] >= 1 && side != chunk.Data.sortDirectrion) chunk.AlternateSide = side;
  positions[0] = {keyPosition.x, keyPosition.y, 0.0f};
  int next = 1;
  // Rounding up can promise more places than there are lamps, so the index is checked too; the
  // sides late in the order are the ones cut short.
  for (Side side : kSides)
    for (int n = 1; n <= lampsOnSide[side] && next < lamps; ++n)
      positions[static_cast<std::size_t>(next++)] = LampPosition(side, keyPosition, n, lampsOnSide[side], hubsOnSide[side]);
  return positions;
}

void LampPresentationHandler::SetupChunks(std::vector<board::LampHubChunkData*>& chunks) {
  for (board::LampHubChunkData* chunk : chunks) SetupChunk(*chunk);
}

void LampPresentationHandler::SetupChunk(board::LampHubChunkData& chunk) {
  const std::vector<board::Int2> coords = CoordsOf(chunk);
  const int key = board::KeyHubIndex(coords);
  // Without a key hub nothing is placed and no hub clip starts. The key hub itself must not be
  // null, as the next step dereferences it; the other hubs may be.
  if (key < 0 || chunk.Hubs.empty()) return;
  const board::Slot* keySlot = SlotOf(*chunk.Hubs[static_cast<std::size_t>(key)]);
  const engine::Vector3 keyPosition =
      keySlot ? engine::Vector3{keySlot->Position.x, keySlot->Position.y, 0.0f} : engine::Vector3{};
  const std::vector<engine::Vector3> positions = LampPositions(chunk, keyPosition, coords);
  auto* keyView = keySlot ? dynamic_cast<engine::Component*>(keySlot->Facade) : nullptr;
  for (std::size_t i = 0; i < chunk.Lamps.size(); ++i) {
    if (!chunk.Lamps[i]) continue;
    // Setup sets a world position, so it comes before the lamp is hung under the key slot's view.
    chunk.Lamps[i]->Setup(positions[i]);
    if (keyView) chunk.Lamps[i]->SetParent(&keyView->transform());
  }
  for (std::size_t i = 0; i < chunk.Hubs.size(); ++i) {
    // Looks for a hub of this same chunk at the exact neighbouring cell; hubs of other chunks do
    // not count.
    const auto near = [&](int dx, int dy) {
      const board::Int2 c{coords[i].x + dx, coords[i].y + dy};
      return std::find(coords.begin(), coords.end(), c) != coords.end();
    };
    // The shape loops on track 1, leaving track 0 to the explosion clip.
    if (anim::SkeletonAnimation* skeleton = chunk.Hubs[i] ? SkeletonOf(*chunk.Hubs[i]) : nullptr)
      skeleton->GetAnimationState().SetAnimation(1, std::string(HubShape(near(1, 0), near(0, 1), near(-1, 0), near(0, -1))),
                                                 true);
  }
}

void LampPresentationHandler::SortChunkLayers(std::vector<board::LampHubChunkData*>& chunks) {
  for (board::LampHubChunkData* chunk : chunks) {
    const auto count = static_cast<std::int32_t>(chunk->Lamps.size());
    // Earlier lamps are drawn above later ones: three lamps get 3, 2 and 1. SetSortingOrder adds
    // to the present order, so a second run over the same chunk would raise them again.
    for (std::int32_t i = 0; i < count; ++i)
      if (board::ILampView* lamp = chunk->Lamps[static_cast<std::size_t>(i)]) lamp->SetSortingOrder(count - i);
  }
}

void LampPresentationHandler::LightUpLamp(board::LampHubChunkData& chunk, std::int32_t index) {
  // The index must lie within both the colour list and the lamp list, or at() throws. Looking the
  // skin up first means a bad colour throws before a lamp has been greyed.
  const std::string skin = GetSkinName(chunk.Data.lamps.at(static_cast<std::size_t>(index)));
  // All lamps go grey first, so the one lit before needs no tracking.
  for (board::ILampView* lamp : chunk.Lamps)
    if (lamp) lamp->SetSkin("Gray");
  if (board::ILampView* lit = chunk.Lamps.at(static_cast<std::size_t>(index))) lit->SetSkin(skin);
  SetHubsSkin(chunk, skin);
}

void LampPresentationHandler::SetHubsSkin(board::LampHubChunkData& chunk, std::string_view skinName) {
  for (board::Item* hub : chunk.Hubs)
    if (anim::SkeletonAnimation* skeleton = hub ? SkeletonOf(*hub) : nullptr) skeleton->SetSkin(skinName);
}

void LampPresentationHandler::HitLampInChunk(board::LampHubChunkData& chunk, std::function<void()> onComplete) {
  // A negative index would become a huge unsigned number and fail the size test below, ending in
  // the case without a lamp.
  const auto index = static_cast<std::size_t>(chunk.CurrentLampIndex);
  board::ILampView* lamp = index < chunk.Lamps.size() ? chunk.Lamps[index] : nullptr;
  if (!lamp) {
    // With no lamp to fly the callback still runs, at once, so a caller waiting for it can go on.
    if (onComplete) onComplete();
    return;
  }
  lamp->HitLamp(std::move(onComplete));
}

void LampPresentationHandler::PlayLampHubExplosionAnimation(board::Item& hub) {
  if (anim::SkeletonAnimation* skeleton = SkeletonOf(hub)) skeleton->GetAnimationState().SetAnimation(0, "explosion", false);
}

}  // namespace tilvane::board_view
