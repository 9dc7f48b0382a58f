/*
 * Plays the portal action animation on two slots in turn, the entrance portal of the origin and
 * then the exit portal of the destination.
 */
#include "board_view/GravityPresentationHandler.h"

#include "board/model/entities/Slot.h"
#include "board/presentation/SpineAnimationNames.h"

namespace tilvane::board_view {

namespace {
void PlayAction(const board::Slot& slot, board::SlotAttachmentType type) {
  board::SlotAttachment* portal = slot.GetAttachment(type);
  board::EntityFacade* view = portal ? portal->GetEntityFacade() : nullptr;
  // The two halves are independent: when one slot lacks a portal, view or spine controller, the
  // other still plays.
  if (view && view->entitySpineAnimationController)
    view->entitySpineAnimationController->TryPlay(board::SpineAnimationNames::Action, {}, false, 0);
}
}  // namespace

void GravityPresentationHandler::ShowPortalAnimation(board::Slot& origin, board::Slot& destination) {
  PlayAction(origin, board::SlotAttachmentType::EntrancePortal);
  PlayAction(destination, board::SlotAttachmentType::ExitPortal);
}

}  // namespace tilvane::board_view
