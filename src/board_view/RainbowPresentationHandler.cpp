/*
 * Turns a rainbow's strike into one coroutine. ShowRainbowActivation obtains the glow from
 * CreateEffect and passes it with the pieces to Strike, which launches the rays, waits, bursts
 * them and reports the end. Strike keeps glow and rays as references tested at each use, since
 * they may be destroyed between its waits, while shared pointers hold the stacks. The bead methods
 * work apart from the strike and share only the animation track of the struck look.
 */
#include "board_view/RainbowPresentationHandler.h"

#include <string>

#include "app/audio/CoreSfxManager.h"
#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/entities/IEntitySpineAnimationController.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/EffectViews.h"
#include "board_view/IceCreamPresentationHandler.h"
#include "board_view/ItemFacadeView.h"
#include "board_view/TargetObjectPresentationHandler.h"
#include "platform/async/Waits.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

namespace {
// The struck look plays on its own track, over whatever the piece shows.
constexpr std::int32_t StruckTrack = 6;

// Gives null when any link is missing: the stack, its coloured item, the facade or the animation
// controller. The callers then do nothing, so they may be given a null stack.
board::IEntitySpineAnimationController* ColoredItemPlayer(const std::shared_ptr<board::ItemStack>& stack) {
  board::Item* item = stack ? stack->GetColoredItem() : nullptr;
  return item && item->Facade ? item->Facade->entitySpineAnimationController : nullptr;
}
}  // namespace

void RainbowPresentationHandler::Inject(di::Injector& in) {
  // The sound and every view are presentation: a headless board strikes without them.
  in(_parameters)(_coroutineHandler)
      .Optional(_targetObjectPresentationHandler)
      .Optional(_coreSfxManager)
      .Optional(_iceCreamPresentationHandler)
      .Optional(_effectFactory)
      .Optional(_targetFactory);
}

void RainbowPresentationHandler::ShowRainbowActivation(board::Slot* slot, std::shared_ptr<board::Item> item,
                                                       std::vector<std::shared_ptr<board::ItemStack>> itemStacks,
                                                       board::BeadColor color, board::ExplosionType explosionType,
                                                       ShowAction showAction, std::function<void()> onComplete,
                                                       bool isSuperRainbowBall) {
  RainbowEffectController* effect = CreateEffect(slot, item, color, isSuperRainbowBall);
  // Tells a glow that failed from one that was never expected. For an ordinary rainbow without an
  // effect factory this is false, so the null effect goes on to Strike and the pieces are still
  // acted on; with a factory, a null effect ends the activation here.
  const bool hasViews = _effectFactory || (item && item->Model() && item->Model()->IsTypeOf({board::ItemType::IceCream}));
  if (!effect && hasViews) {
    // A glow that could not be made shows nothing; the board must not stay locked for it.
    if (onComplete) onComplete();
    return;
  }
  _coroutineHandler->FireCoroutine(
      Strike(effect, std::move(itemStacks), color, explosionType, std::move(showAction), std::move(onComplete)));
}

RainbowEffectController* RainbowPresentationHandler::CreateEffect(board::Slot* slot,
                                                                  const std::shared_ptr<board::Item>& item,
                                                                  board::BeadColor color, bool isSuperRainbowBall) {
  // The ice cream's controller is returned as it stands, without Setup, so it keeps the record its
  // own view was given.
  if (item && item->Model() && item->Model()->IsTypeOf({board::ItemType::IceCream}))
    return _iceCreamPresentationHandler ? _iceCreamPresentationHandler->GetEffectController(*item) : nullptr;
  if (!_effectFactory) return nullptr;
  RainbowEffectController* effect = board::TryCreateEffect(_effectFactory);
  if (!effect) return nullptr;
  RainbowEffectData data;
  // The view's position comes first, less the stack's impact offset: a view at x = 3.2 with an
  // offset of 0.2 puts the glow at 3.0. Without a view the slot's position is used, and with
  // neither the record keeps its default position.
  if (auto* view = item ? dynamic_cast<ItemFacadeView*>(item->Facade) : nullptr) {
    data.Position = view->transform().Position();
    // The glow stands where the rainbow rests, not where its wobble has it this frame.
    if (board::ItemStack* stack = item->Parent())
      data.Position = data.Position - engine::Vector3{stack->ImpactPositionDelta.x, stack->ImpactPositionDelta.y, 0.0f};
  } else if (slot) {
    data.Position = {slot->Position.x, slot->Position.y, 0.0f};
  }
  data.AnimationName = "explosion_loop";
  // Looping keeps the glow from going when its animation ends, so it lasts through the strike;
  // DestroyOnComplete is what lets the DestroyEffect call at the end of Strike remove it.
  data.HasLoopAnimation = true;
  data.DestroyOnComplete = true;
  data.Color = color;
  data.IsSuperRainbow = isSuperRainbowBall;
  effect->Setup(std::move(data));
  return effect;
}

// Vector, callbacks and colour are taken by value because the coroutine goes on after its caller
// has returned; references to the caller's variables would dangle at the first wait.
async::Task<> RainbowPresentationHandler::Strike(RainbowEffectController* effectView,
                                                 std::vector<std::shared_ptr<board::ItemStack>> itemStacks,
                                                 board::BeadColor color, board::ExplosionType explosionType,
                                                 ShowAction showAction, std::function<void()> onComplete) {
  const engine::Ref<RainbowEffectController> effect(effectView);
  if (effect) effect->StartAction();
  if (_coreSfxManager) _coreSfxManager->PlayRainbowSfx();
  std::vector<engine::Ref<RainbowTargetController>> rays;
  rays.reserve(itemStacks.size());
  for (const std::shared_ptr<board::ItemStack>& stack : itemStacks) {
    // Tested at the stack's own turn, not up front, because an earlier arrival may have destroyed
    // it. With three pieces and the second gone, the third follows the first after one
    // `rainbowDelay`, not two.
    if (stack->IsDestroyed()) {
      core::Log::Error("Target (" + std::to_string(stack->Position.x) + ", " + std::to_string(stack->Position.y) +
                       ") is already destroyed");
      continue;
    }
    // Copies the callback and shares the stack, so both stay alive until the ray lands, which may
    // be several turns later.
    std::function<void()> arrive = [showAction, explosionType, stack, color] {
      if (showAction) showAction(explosionType, stack, color);
    };
    // The ray starts from where the glow is at this turn. Without a ray factory, or once the glow
    // is gone, there is no ray and the piece is acted on directly.
    RainbowTargetController* ray =
        _targetFactory && effect
            ? board::TryCreateEffect(_targetFactory, RainbowTargetData{effect->transform().Position(), stack->ParentSlot(), color})
            : nullptr;
    if (ray) {
      ray->AttackTarget(std::move(arrive));
      rays.emplace_back(ray);
    } else {
      // No ray to fly: the piece is acted on as its turn comes.
      arrive();
    }
    // Spaces the launches only: the flight is not awaited, so several rays can be in the air
    // together.
    co_await async::Delay(_parameters->rainbowDelay);
  }
  // Three live pieces with a `rainbowDelay` of 0.1 s and a `rainbowDestroyDelay` of 0.5 s reach
  // this burst 0.8 s after the start. The last ray lands before it only if its attack takes less
  // than the two delays together.
  co_await async::Delay(_parameters->rainbowDestroyDelay);
  for (const engine::Ref<RainbowTargetController>& ray : rays)
    if (ray) ray->TargetExplosion({});
  if (effect) effect->DestroyEffect();
  if (onComplete) onComplete();
}

// Plays once on the struck track; ResetItemStacksShowEffect empties that same track, so the
// piece's animations on other tracks go on untouched.
void RainbowPresentationHandler::ShowBeadItem(const std::shared_ptr<board::ItemStack>& itemStack) {
  if (board::IEntitySpineAnimationController* player = ColoredItemPlayer(itemStack))
    player->TryPlay("rainbow_target", {}, false, StruckTrack);
}

void RainbowPresentationHandler::ResetItemStacksShowEffect(const std::shared_ptr<board::ItemStack>& itemStack) {
  if (board::IEntitySpineAnimationController* player = ColoredItemPlayer(itemStack))
    player->SetEmptyAnimation(StruckTrack);
}

void RainbowPresentationHandler::ResetItemStacksShowEffect(
    const std::vector<std::shared_ptr<board::ItemStack>>& itemStacks) {
  for (const std::shared_ptr<board::ItemStack>& stack : itemStacks) ResetItemStacksShowEffect(stack);
}

// A null item takes the same early way out as a missing goal handler, so onComplete then runs
// within this call.
void RainbowPresentationHandler::ShowBeadToTarget(const std::shared_ptr<board::Item>& item,
                                                  board::TargetTracker* targetTracker,
                                                  std::function<void()> onComplete) {
  // A board without goal views counts the bead at once.
  if (!_targetObjectPresentationHandler || !item) {
    if (onComplete) onComplete();
    return;
  }
  _targetObjectPresentationHandler->CreateTargetObject(*item, std::move(onComplete), targetTracker, item->Model(), {});
}

}  // namespace tilvane::board_view
