/*
 * Decides which side of a slot a portal or generator sits on, and picks and plays the generator's
 * animation. Both sides come from the parent slot's gravity directions. For the generator, Inject
 * has to run before OnAttachmentCreated, which keeps the attachment's address, plays the animation
 * at once and asks for a second play after a delay. Both plays go through PlayVisual, which reads
 * the slot's generator model afresh and turns its visual type into an animation name.
 */
#include <array>
#include <stdexcept>
#include <string>

#include "app/services/CoroutineHandler.h"
#include "board/model/entities/GeneratorStrategy.h"
#include "board/model/entities/IEntitySpineAnimationController.h"
#include "board/model/entities/PortalStrategy.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/SlotAttachment.h"

namespace tilvane::board {

// An entrance portal takes the slot's outgoing gravity direction, any other type the incoming one.
// Without a parent slot or a model no side can be derived, and the result is Side::Null.
Side PortalStrategy::GetPlacementSide(SlotAttachment& attachment) {
  const Slot* slot = attachment.Parent;
  if (!slot || !attachment.Model) return Side::Null;
  if (attachment.Model->type == SlotAttachmentType::EntrancePortal) return slot->OutgoingGravityDirection;
  return slot->GetIncomingGravityDirectionWithOutgoingMirrorFallback();
}

GeneratorStrategy::GeneratorStrategy() : _alive(std::make_shared<bool>(true)) {}

// Members are released only after this body, so the flag already reads false for a callback that
// still holds a locked copy of the token.
GeneratorStrategy::~GeneratorStrategy() { *_alive = false; }

void GeneratorStrategy::Inject(di::Injector& in) { in(_coroutineHandler)(_entitySpineAnimationController); }

void GeneratorStrategy::OnAttachmentCreated(SlotAttachment& attachment) {
  _slotAttachment = &attachment;
  PlayVisual();
  // Without a coroutine handler the play above is the only one.
  if (!_coroutineHandler) return;
  std::weak_ptr<bool> alive = _alive;
  _coroutineHandler->ActionAfterDelay(
      [this, alive] {
        // The lambda holds this as a raw pointer, so the token must be locked and read as true
        // before any member is touched. Once the strategy is gone the callback does nothing.
        if (auto token = alive.lock(); token && *token) PlayVisual();
      },
      2);
}

// Unlike a portal, a generator without a parent slot still gets a real side, Side::Top.
Side GeneratorStrategy::GetPlacementSide(SlotAttachment& attachment) {
  return attachment.Parent ? attachment.Parent->GetIncomingGravityDirectionWithOutgoingMirrorFallback() : Side::Top;
}

void GeneratorStrategy::PlayVisual() {
  const Slot* slot = _slotAttachment ? _slotAttachment->Parent : nullptr;
  const auto* model =
      slot ? slot->GetAttachmentModel<GeneratorAttachmentModel>(SlotAttachmentType::Generator) : nullptr;
  if (!model) return;
  // The name is looked up before the controller is checked, so a visual type outside the table
  // throws even when nothing could play it.
  const std::string_view animation = GetAnimationName(model->visualType);
  if (_entitySpineAnimationController) _entitySpineAnimationController->TryPlay(animation, {}, false, 0);
}

std::string_view GeneratorStrategy::GetAnimationName(GeneratorVisualType visualType) {
  // The position in this table is the numeric value of the visual type, so the order must match
  // the enum. It is not regular: 12 and 13 are the bomb pair with h before v, while 14 and 15 are
  // the rocket pair with v before h. A new name also needs the array size raised.
  static constexpr std::array<std::string_view, 40> kNames{"powerups",
                                                           "cookie",
                                                           "rainbow",
                                                           "rocket",
                                                           "bomb",
                                                           "linearbomb_h",
                                                           "linearbomb_v",
                                                           "rainbow_rocket",
                                                           "rainbow_bomb",
                                                           "rainbow_linearbomb_h",
                                                           "rainbow_linearbomb_v",
                                                           "bomb_rocket",
                                                           "bomb_linearbomb_h",
                                                           "bomb_linearbomb_v",
                                                           "rocket_linearbomb_v",
                                                           "rocket_linearbomb_h",
                                                           "cookie_rainbow",
                                                           "cookie_bomb",
                                                           "cookie_rocket",
                                                           "cookie_linearbomb_h",
                                                           "cookie_linearbomb_v",
                                                           "pistachio",
                                                           "pistachio_rainbow",
                                                           "pistachio_bomb",
                                                           "pistachio_rocket",
                                                           "pistachio_linearbomb_h",
                                                           "pistachio_linearbomb_v",
                                                           "chocolate",
                                                           "timer",
                                                           "cotton_candy",
                                                           "hotdog",
                                                           "item_blue",
                                                           "item_red",
                                                           "item_green",
                                                           "item_yellow",
                                                           "item_cyan",
                                                           "item_pink",
                                                           "cookie_linearbomb_paperplane_v",
                                                           "cookie_linearbomb_paperplane_h",
                                                           "icy_bomb"};
  const auto index = static_cast<std::int32_t>(visualType);
  // Valid indexes run from 0 to 39: 3 gives "rocket", 39 gives "icy_bomb", and 40 or -1 throws.
  if (index < 0 || index >= static_cast<std::int32_t>(kNames.size()))
    throw std::out_of_range("visualType: " + std::to_string(index) + " is not a generator picture");
  return kNames[static_cast<std::size_t>(index)];
}

}  // namespace tilvane::board
