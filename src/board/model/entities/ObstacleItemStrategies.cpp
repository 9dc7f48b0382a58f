// The strategies of the obstacle kinds whose behaviour is the model's own.
#include <stdexcept>
#include <string>

#include "board/model/data/GeneralConfig.h"
#include "board/model/entities/BalloonStrategy.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/JellyStrategy.h"
#include "board/model/entities/RingBoxStrategy.h"

namespace tilvane::board {

// Only stores the state and plays nothing itself. The next ChangeLayer to layer 1 picks the
// "_full" animations, so a box already shown at layer 1 keeps its look until then, while the
// paper-plane term turns to 0 at once.
void RingBoxStrategy::SetFullState(Action onComplete) {
  _isFull = true;
  _onComplete = std::move(onComplete);
}

// The full state matters only at layer 1. A drop plays its transition and queues the idle behind
// it: a full box going from 2 to 1 plays "transition_2_to_1_full", then "idle_1_full". An initial
// layer goes straight to its idle. Layers outside 1 to 3 play nothing.
void RingBoxStrategy::ChangeLayer(std::int32_t layer, bool isInitial) {
  IEntitySpineAnimationController* player = Player();
  if (!player) return;
  switch (layer) {
    case 3:
      player->Play("idle_3", {}, false, 0);
      break;
    case 2:
      if (isInitial) {
        player->Play("idle_2", {}, false, 0);
      } else {
        player->Play("transition_3_to_2", {}, false, 0);
        player->AddToPlayList("idle_2", {}, false, 0);
      }
      break;
    case 1:
      if (isInitial) {
        player->Play(_isFull ? "idle_1_full" : "idle_1", {}, false, 0);
      } else {
        player->Play(_isFull ? "transition_2_to_1_full" : "transition_2_to_1", {}, false, 0);
        player->AddToPlayList(_isFull ? "idle_1_full" : "idle_1", {}, false, 0);
      }
      break;
    default:
      break;
  }
}

void RingBoxStrategy::PlayExplosionEffect(Action onComplete) {
  IEntitySpineAnimationController* player = Player();
  if (!_isFull || !player) {
    DefaultItemStrategy::PlayExplosionEffect(std::move(onComplete));
    return;
  }
  // Read before the next line changes it, so that the completion can put the player back on its
  // own layer and order.
  const SortingLayerData remembered = player->GetSortingLayerData();
  player->ChangeSortingLayerAndOrder(_generalConfig ? _generalConfig->OverUISortingLayer.Name : std::string(), 0);
  player->SetupTargetBone(*_itemFacade, TargetItem::Ring);
  // The callback holds its own copy of _onComplete, so a later SetFullState does not alter a
  // flight under way. The ring is reported before onComplete lets the destruction go on.
  player->Play(
      "to_target",
      [player, remembered, ringCollected = _onComplete, onComplete = std::move(onComplete)] {
        player->ChangeSortingLayerAndOrder(remembered.Name, remembered.Order);
        if (ringCollected) ringCollected();
        if (onComplete) onComplete();
      },
      false, 2);
}

// Each side has a track of its own, so several lines can show together: Right and Left play on
// tracks 1 and 3. A side outside these four throws.
BalloonStrategy::Line BalloonStrategy::LineOf(Side side) {
  switch (side) {
    case Side::Right:
      return {"line_right", 1};
    case Side::Top:
      return {"line_up", 2};
    case Side::Left:
      return {"line_left", 3};
    case Side::Bottom:
      return {"line_down", 4};
    default:
      throw std::out_of_range("side: " + std::to_string(static_cast<int>(side)));
  }
}

// A balloon controller, when there is one, draws the lines instead of the player. Without a player
// nothing is drawn, but LineOf still runs and throws on a bad side.
void BalloonStrategy::SetupLines(std::span<const Side> sides) {
  if (_balloonController) {
    _balloonController->SetupLines(sides);
    return;
  }
  IEntitySpineAnimationController* player = _itemFacade ? _itemFacade->entitySpineAnimationController : nullptr;
  for (Side side : sides) {
    const Line line = LineOf(side);
    if (player) player->Play(line.animation, {}, false, line.track);
  }
}

void JellyStrategy::OnSpawn(Item& item) {
  // The item raises the event only while it lives, so the handler may hold it by address.
  const Item* jelly = &item;
  _layerChanged = item.OnLayerChanged.Subscribe([this, jelly](bool) { SetJellySpine(*jelly); });
}

// The cherry is looked for in the whole stack, not in the jelly itself, so a jelly without a
// parent stack shows nothing.
void JellyStrategy::SetJellySpine(const Item& item) {
  const std::int32_t layer = item.Layer();
  const ItemStack* stack = item.Parent();
  if ((layer != 1 && layer != 2) || !stack || !stack->HasItemOfType(ItemType::Cherry)) return;
  if (IEntitySpineAnimationController* player = _itemFacade->entitySpineAnimationController)
    player->Play("full_" + std::to_string(layer), {}, false, 5);
}

}  // namespace tilvane::board
