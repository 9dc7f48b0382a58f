/*
 * Gives special pieces their own look on top of the default item strategy: counters on clocks and
 * ice bombs, a target effect for apple baskets, a turn for roller shutters and a laid path for
 * wool. A strategy reaches its view through the item facade and does without whatever the view
 * lacks. Counter badges are filled on spawn, follow the item through a subscription the strategy
 * keeps, and are hidden before the explosion plays.
 */
#include "board_view/ViewItemStrategies.h"

#include <cstdlib>
#include <string>

#include "app/services/LogHelper.h"
#include "board/model/core/RegionHelper.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board_view/BoardBadge.h"
#include "board_view/CounterBadgeController.h"
#include "board_view/WoolController.h"
#include "board_view/WoolPresentationHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::board_view {

// Null for a null facade as well as for one that is not a component, so callers need only one
// check.
engine::GameObject* ViewObjectOf(board::ItemFacade* facade) {
  auto* component = dynamic_cast<engine::Component*>(facade);
  return component ? &component->gameObject() : nullptr;
}

namespace {

template <class TBadge>
TBadge* FindBadge(board::ItemFacade* facade) {
  engine::GameObject* view = ViewObjectOf(facade);
  return view ? view->GetComponentInChildren<TBadge>(true) : nullptr;
}

// The badge follows the piece's counter.
board::Subscription ShowCounter(CounterBadgeController* badge, board::Item& item) {
  if (!badge) return {};
  // The current count is written by hand, because the subscription reports only later changes.
  badge->Setup(item.SecondaryLayer());
  const board::Item* counted = &item;
  return item.OnSecondaryLayerChanged.Subscribe([badge, counted] { badge->SetLayerText(counted->SecondaryLayer()); });
}

}  // namespace

// Restores full alpha, since an earlier Destroy only made the badge transparent. The first number
// pulses like any later one.
void CounterBadgeController::Setup(std::int32_t layer) {
  SetAlpha(1.0f);
  SetLayerText(layer);
}

void CounterBadgeController::SetLayerText(std::int32_t layer) {
  Text = std::to_string(layer);
  if (badge) badge->SetText(Text);
  // Counts every number written, even when there is no back image to animate.
  ++Pulses;
  Pulse();
}

void CounterBadgeController::Destroy() { SetAlpha(0.0f); }

void CounterBadgeController::SetAlpha(float alpha) {
  Alpha = alpha;
  if (badge) badge->SetAlpha(alpha);
}

// Grows the back image to Degree times its rest scale and brings it back, each way taking
// Duration: 0.1 s makes a pulse of 0.2 s.
void CounterBadgeController::Pulse() {
  if (!backImage) return;
  // A pulse still running ends at rest, so pulses never stack up on the scale.
  _tweener.Kill();
  // Rest is read from this component's own transform, not from backImage, whose scale may be
  // halfway through a pulse.
  const engine::Vector3 rest = transform().LocalScale();
  backImage->SetLocalScale(rest);
  auto pulse = [this](engine::Vector3 to, tween::TweenCallback then) {
    _tweener = gui::DOScale(*backImage, to, scaleAnim.Duration).OnComplete(std::move(then));
    if (scaleAnim.Easing != board::Ease::Unset) _tweener.SetEase(scaleAnim.Easing);
  };
  // The lambda is captured by copy because the way back starts after this method has returned.
  // Both halves are stored in _tweener, so one Kill stops either.
  pulse(rest * scaleAnim.Degree, [this, rest, pulse] { pulse(rest, {}); });
}

void CounterBadgeController::OnDestroy() { _tweener.Kill(); }

void AlarmClockStrategy::OnSpawn(board::Item& item) {
  _alarmClockController = FindBadge<AlarmClockController>(_itemFacade);
  _counterChanged = ShowCounter(_alarmClockController, item);
  // One above the piece's own order, so the number is drawn over the clock.
  if (_alarmClockController) _alarmClockController->SetCanvasSortingOrder(item.Model()->visualSortingOrder + 1);
}

void AlarmClockStrategy::PlayExplosionEffect(board::Action onComplete) {
  if (_alarmClockController) _alarmClockController->Destroy();
  DefaultItemStrategy::PlayExplosionEffect(std::move(onComplete));
}

void AlarmClockStrategy::PlayAlarmAnimation() {
  if (_alarmClockController) {
    _alarmClockController->FadeOutText();
    // One above the clock view, which the mechanic raises to 1250.
    _alarmClockController->SetCanvasSortingOrder(1251);
  }
  if (auto* player = _itemFacade->entitySpineAnimationController) player->TryPlay("time_end", {}, true, 0);
}

// Undoes PlayAlarmAnimation: the number returns and the badge drops from 1251 to one above the
// order in the model.
void AlarmClockStrategy::StopAlarmAnimation(const board::ItemModel& itemModel) {
  if (_alarmClockController) {
    _alarmClockController->FadeInText();
    _alarmClockController->SetCanvasSortingOrder(itemModel.visualSortingOrder + 1);
  }
  if (auto* player = _itemFacade->entitySpineAnimationController) player->TryPlay("idle_1", {}, true, 0);
}

void IceBombStrategy::OnSpawn(board::Item& item) {
  _iceBombController = FindBadge<IceBombController>(_itemFacade);
  _counterChanged = ShowCounter(_iceBombController, item);
}

void IceBombStrategy::PlayExplosionEffect(board::Action onComplete) {
  if (_iceBombController) _iceBombController->Destroy();
  DefaultItemStrategy::PlayExplosionEffect(std::move(onComplete));
}

void AppleBasketStrategy::Inject(di::Injector& in) {
  DefaultItemStrategy::Inject(in);
  in.Optional(_appleBasketTargetFactory);
}

void AppleBasketStrategy::OnSpawn(board::Item& item) {
  const board::Item* basket = &item;
  // The flag passed with the change is ignored; PlayTargetAnimation reads the new layer from the
  // item.
  _layerChanged = item.OnLayerChanged.Subscribe([this, basket](bool) { PlayTargetAnimation(*basket); });
}

void AppleBasketStrategy::PlayTargetAnimation(const board::Item& item) {
  const std::int32_t layer = item.Layer();
  // Only layers 1 to 7 make a target: a change to 7 does, a change to 8 or to 0 does not.
  if (layer < 1 || layer > 7 || !_appleBasketTargetFactory) return;
  engine::GameObject* view = ViewObjectOf(_itemFacade);
  _appleBasketTargetFactory->Create(view ? view->transform().Position() : engine::Vector3{});
}

void RollerShutterStrategy::OnSpawn(board::Item& item) { Rotate(item.Direction); }

// Adds a turn to the rotation the view already has, so it is meant to run once per spawn: a second
// call for Top would take 180 degrees to 360. Directions not listed leave the view as it is.
void RollerShutterStrategy::Rotate(board::Side direction) {
  float degrees = 0.0f;
  switch (direction) {
    case board::Side::Right:
      degrees = 90.0f;
      break;
    case board::Side::Top:
      degrees = 180.0f;
      break;
    case board::Side::Left:
      degrees = 270.0f;
      break;
    default:
      return;
  }
  if (engine::GameObject* view = ViewObjectOf(_itemFacade))
    view->transform().SetLocalRotation(view->transform().LocalRotation() + degrees);
}

void WoolStrategy::Inject(di::Injector& in) {
  DefaultItemStrategy::Inject(in);
  in(_woolPresentationHandler)(_regionHelper)(_slotContainer)(_levelModel).Optional(_woolSystem);
}

// Finds the wool's record by its cell, points the tail at the path, then creates one path object
// per path cell. A wool outside a slot is passed over silently, while a missing record is logged
// with its cell and level.
void WoolStrategy::CreatePath(board::Item& item) {
  board::ItemStack* stack = item.Parent();
  board::Slot* slot = stack ? stack->ParentSlot() : nullptr;
  if (!slot) return;
  const board::Region* region = _regionHelper->GetSlotRegion(slot);
  const board::WoolData* wool = nullptr;
  if (region)
    for (const board::WoolData& data : region->woolsData)
      if (data.coord == slot->Coord) wool = &data;
  if (!wool) {
    app::LogHelper::WriteError("[WoolStrategy]: no wool record for the wool at " + slot->Coord.ToString() +
                               " in level " + std::to_string(_levelModel->levelNumber));
    return;
  }
  for (board::Int2 coord : wool->pathCoords) {
    const board::Int2 delta{coord.x - slot->Coord.x, coord.y - slot->Coord.y};
    // Only a direct neighbour can take the tail. From (3, 4), cell (3, 5) differs by 1 and fits,
    // while (4, 5) differs by 2 and is skipped. The first fit ends the search.
    if (std::abs(delta.x) + std::abs(delta.y) != 1) continue;
    if (engine::GameObject* view = ViewObjectOf(_itemFacade))
      if (auto* controller = view->GetComponentInChildren<WoolController>(true))
        controller->ShowTail(item, delta.ToStraightSide());
    break;
  }
  board::Item* woolItem = nullptr;
  if (board::Slot* woolSlot = (*_slotContainer)[wool->coord]; woolSlot && woolSlot->CurrentItemStack)
    woolItem = woolSlot->CurrentItemStack->GetItem(board::ItemType::Wool);
  // Path objects need an owner, so the spawning item stands in when the record's slot holds no
  // wool.
  if (!woolItem) woolItem = &item;
  const auto& path = wool->pathCoords;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // The wool and the basket close the two ends of the path. For wool at (0, 0), path (1, 0), (2,
    // 0) and basket (3, 0), the first piece lies between (0, 0) and (2, 0), the second between (1,
    // 0) and (3, 0).
    const board::Int2 previous = i == 0 ? wool->coord : path[i - 1];
    const board::Int2 next = i + 1 == path.size() ? wool->basketCoord : path[i + 1];
    std::vector<board::Side> sides{board::Int2::RelativeSide(previous, path[i]), board::Int2::RelativeSide(next, path[i])};
    WoolPathObjectController* piece = _woolPresentationHandler->CreatePathObjects(path[i], *woolItem, std::move(sides));
    if (_woolSystem) _woolSystem->AddPathObjectController(path[i], piece);
  }
}

}  // namespace tilvane::board_view
