/*
 * Draws a vacuum cleaner's life on the board: its counter, its arrow, the pieces flying to it, its
 * drive and the glow on its next cell. The handler keeps no state per cleaner; it finds the
 * counter through the item's view each time and passes the mechanic's shared data along inside the
 * callbacks. The counter and the glow are components that own their tweens and kill them when
 * destroyed.
 */
#include "board_view/VacuumCleanerPresentationHandler.h"

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "board/model/data/AnimationConfig.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/EffectViews.h"
#include "board_view/BoardBadge.h"
#include "board_view/EntityTransformController.h"
#include "board_view/ItemStackController.h"
#include "board_view/TrailEffectsPresentationHandler.h"
#include "board_view/VacuumCleanerItemController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"

namespace tilvane::board_view {

namespace {

// An item outside any stack counts as standing at the origin.
engine::Vector3 PositionOf(const board::Item& item) {
  const board::ItemStack* stack = item.Parent();
  if (!stack) return {};
  return {stack->Position.x, stack->Position.y, 0.0f};
}

// Null when the item has no view that is a component, or the view carries no counter; callers then
// skip the label.
VacuumCleanerItemController* LabelOf(const board::Item& cleaner) {
  auto* component = dynamic_cast<engine::Component*>(cleaner.Facade);
  return component ? component->gameObject().GetComponentInChildren<VacuumCleanerItemController>(true) : nullptr;
}

}  // namespace

void VacuumCleanerItemController::Inject(di::Injector& in) { in.Optional(_coroutineHandler); }

void VacuumCleanerItemController::SetFillAmountText(std::int32_t amount) {
  if (amount < 0) return;
  // The text is kept before the badge is checked, so fillAmountText is right even with nothing to
  // draw it.
  fillAmountText = std::to_string(amount);
  if (!badge) return;
  if (_coroutineHandler)
    app::Utils::SetRTLMPText(*_coroutineHandler, badge->Label(), fillAmountText);
  else
    badge->SetText(fillAmountText);
}

void VacuumCleanerItemController::FadeOutCanvasGroup(float duration) {
  // The two fields take the goal at once, while the badge's own alpha moves there over time.
  canvasGroupAlpha = 0.0f;
  fadeDuration = duration;
  // A fade still running is stopped first, so two tweens never write the same alpha; the new one
  // starts from the alpha the badge has now.
  _fade.Kill();
  if (!badge) return;
  if (duration <= 0.0f) {
    badge->SetAlpha(0.0f);
    return;
  }
  BoardBadge* faded = badge;
  _fade = tween::To<float>([faded] { return faded->Alpha(); }, [faded](float alpha) { faded->SetAlpha(alpha); },
                           0.0f, duration);
}

void VacuumCleanerItemController::OnDestroy() { _fade.Kill(); }

void VacuumCleanerTargetEffectController::Inject(di::Injector& in) {
  in.Arg(_data);
  if (_data.TargetSlot)
    transform().SetPosition({_data.TargetSlot->Position.x, _data.TargetSlot->Position.y, 0.0f});
}

// Fades from 0 to 1, then swings between 1 and dimAlpha without end. With the default values the
// glow is full after 0.15 s, at 0.45 after another 0.45 s and full again 0.45 s later.
void VacuumCleanerTargetEffectController::Start() {
  if (!glow) return;
  engine::SpriteRenderer* drawn = glow;
  auto alpha = [drawn] { return drawn->color.a; };
  auto setAlpha = [drawn](float value) { drawn->color.a = value; };
  setAlpha(0.0f);
  _pulse = tween::To<float>(alpha, setAlpha, 1.0f, fadeInDuration).OnComplete([this, alpha, setAlpha] {
    // The loop replaces the finished fade in _pulse, so the one Kill in OnDestroy stops whichever
    // phase is running.
    _pulse = tween::To<float>(alpha, setAlpha, dimAlpha, pulseDuration)
                 .SetEase(tween::Ease::InOutSine)
                 .SetLoops(-1, tween::LoopType::Yoyo);
  });
}

void VacuumCleanerTargetEffectController::Destroy() { engine::Destroy(gameObject()); }

void VacuumCleanerTargetEffectController::OnDestroy() { _pulse.Kill(); }

// The first three are required and used without a check; only the highlight's factory may be
// absent.
void VacuumCleanerPresentationHandler::Inject(di::Injector& in) {
  in(_trailEffectsPresentationHandler)(_parameters)(_coroutineHandler).Optional(_targetEffectFactory);
}

// Returns views of string literals, which stay valid for the whole run. A colour without a skin of
// its own gets "default".
std::string_view VacuumCleanerPresentationHandler::SkinFor(board::BeadColor color) {
  switch (color) {
    case board::BeadColor::Blue: return "Camera";
    case board::BeadColor::Red: return "Slipper";
    case board::BeadColor::Green: return "Bag";
    case board::BeadColor::Yellow: return "Shell";
    case board::BeadColor::Cyan: return "Hat";
    case board::BeadColor::Pink: return "IcePack";
    default: return "default";
  }
}

std::string_view VacuumCleanerPresentationHandler::ArrowFor(board::Side direction) {
  switch (direction) {
    case board::Side::Right: return "direction_right";
    case board::Side::TopRight: return "direction_up_right";
    case board::Side::Top: return "direction_up";
    case board::Side::TopLeft: return "direction_up_left";
    case board::Side::Left: return "direction_left";
    case board::Side::BottomLeft: return "direction_down_left";
    case board::Side::Bottom: return "direction_down";
    case board::Side::BottomRight: return "direction_down_right";
    default: return {};
  }
}

// The skeleton gets its skin before SetupCleanerPresentation plays the arrow on it. A cleaner
// without a view skips the skin, yet its counter is still tried.
void VacuumCleanerPresentationHandler::SetupCleanerAnimation(const board::VacuumCleanerItemData& cleaner) {
  board::EntityFacade* facade = cleaner.Item ? cleaner.Item->GetEntityFacade() : nullptr;
  if (facade && facade->entitySpineAnimationController)
    facade->entitySpineAnimationController->Setup(cleaner.Item->Model()->skeletonDataAsset, SkinFor(cleaner.Color));
  SetupCleanerPresentation(cleaner);
}

// Also runs for every change of the count through UpdateFillAmount, so the arrow is played again
// each time. Without an item or a current destination the last count and arrow stay as they are.
void VacuumCleanerPresentationHandler::SetupCleanerPresentation(const board::VacuumCleanerItemData& cleaner) {
  if (!cleaner.Item || !cleaner.CurrentDestination) return;
  if (VacuumCleanerItemController* label = LabelOf(*cleaner.Item))
    label->SetFillAmountText(cleaner.CurrentDestination->RemainingAmount);
  const std::string_view arrow = ArrowFor(cleaner.CurrentDestination->Direction);
  board::EntityFacade* facade = cleaner.Item->GetEntityFacade();
  if (!arrow.empty() && facade && facade->entitySpineAnimationController)
    facade->entitySpineAnimationController->Play(arrow, {}, false, ArrowTrack);
}

void VacuumCleanerPresentationHandler::ShowCollectItemEffect(
    const board::Item& destroyed, std::shared_ptr<board::VacuumCleanerItemData> cleaner,
    std::function<void(std::shared_ptr<board::VacuumCleanerItemData>)> onComplete) {
  // Both ends are read once, here: the trail aims at where the cleaner stands now, and the
  // destroyed piece must still be in its stack or the trail starts at the origin. The callback
  // holds the cleaner's data until the trail ends, and onComplete is called without a check.
  const engine::Vector3 to = cleaner->Item ? PositionOf(*cleaner->Item) : engine::Vector3{};
  _trailEffectsPresentationHandler->ShowMagicHatTrailEffect(
      PositionOf(destroyed), to, [cleaner, onComplete = std::move(onComplete)] { onComplete(cleaner); },
      CollectDuration);
}

void VacuumCleanerPresentationHandler::MoveCleanerToDestination(
    std::shared_ptr<board::VacuumCleanerDestinationData> data,
    std::function<void(std::shared_ptr<board::VacuumCleanerDestinationData>)> onComplete) {
  // Time grows with the way: a base of 0.2 s and 0.1 s per slot make 0.6 s for a distance of 4.
  const float duration = _parameters->vacuumCleanerBaseDelay +
                         _parameters->vacuumCleanerMoveDurationPerSlot * static_cast<float>(data->Distance);
  board::ItemStack* stack = data->CleanerItem ? data->CleanerItem->Parent() : nullptr;
  auto* view = stack ? dynamic_cast<ItemStackController*>(stack->ItemStackController) : nullptr;
  if (!view) {
    // No view to drive: the arrival is timed on game time all the same.
    _coroutineHandler->ActionAfterDelay(duration, [data, onComplete = std::move(onComplete)] { onComplete(data); });
    return;
  }
  // The view stops following the board here; otherwise the cleaner's logical position, still the
  // old cell, would compete with the drive.
  view->SetLogicPositionUpdateFlag(false);
  const board::Slot& destination = *data->DestinationSlot;
  engine::Ref<ItemStackController> ref(view);
  EntityTransformController::MoveTransform(
      view->transform(), {destination.Position.x, destination.Position.y, 0.0f},
      board::AnimationConfig{duration, 0.0f, 0.0f, tween::Ease::Linear},
      [ref, data, onComplete = std::move(onComplete)] {
        // The mechanic moves the cleaner first and the view follows the board again after that;
        // the other way round the view could jump back to the old cell. The callback may also
        // destroy the view, hence the check on ref.
        onComplete(data);
        if (ref) ref->SetLogicPositionUpdateFlag(true);
      },
      0.0f, false);
}

// The callback travels in the effect's data. The caller ends the highlight through its Destroy.
VacuumCleanerTargetEffectController* VacuumCleanerPresentationHandler::HighlightDestination(
    board::Slot& slot, std::function<void()> onComplete) {
  return board::TryCreateEffect(_targetEffectFactory, VacuumCleanerEffectData{&slot, std::move(onComplete)});
}

void VacuumCleanerPresentationHandler::OnItemDestruction(const board::VacuumCleanerItemData& cleaner) {
  if (cleaner.Item)
    if (VacuumCleanerItemController* label = LabelOf(*cleaner.Item)) label->FadeOutCanvasGroup(LabelFadeDuration);
}

}  // namespace tilvane::board_view
