/*
 * Connects an attachment of the board model to its view and puts the view on its cell's edge. The
 * spawner hands the attachment to the controller, which links the facade, copies the layer and
 * works out the placement; the strategy is told only after that. The target position travels
 * through the attachment's `LocalPosition`: `SetupTransform` writes it and `Update` moves the
 * transform there.
 */
#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/GeneratorStrategy.h"
#include "board/model/entities/PortalStrategy.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/WallStrategy.h"
#include "board_view/EntityAnimationController.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/NonPoolableSlotAttachmentSpawner.h"
#include "board_view/SlotAttachmentController.h"
#include "board_view/SlotAttachmentFacadeView.h"
#include "board_view/SlotAttachmentInstallers.h"
#include "board_view/SlotFacade.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void SlotAttachmentFacadeView::Inject(di::Injector& in) {
  // A template without a kind has no strategy.
  in.Optional(Strategy).Optional(entityAnimationController).Optional(entitySpineAnimationController);
}

void SlotAttachmentController::Inject(di::Injector& in) {
  // Only the strategy may be absent; the side is then Null and the view is placed at the cell's
  // centre.
  in(_attachmentFacade)(_layoutsConfig).Optional(_attachmentStrategy);
}

void SlotAttachmentController::Setup(board::SlotAttachment& attachment) {
  _slotAttachment = &attachment;
  attachment.Facade = _attachmentFacade;
  // An attachment without a model keeps the layer it already had.
  if (attachment.Model) attachment.Layer = attachment.Model->layer;
  SetupTransform();
}

SlotAttachmentController::Placement SlotAttachmentController::PlacementFor(board::Side side, engine::Vector2 slotSize,
                                                                           float offset) {
  // The offset pushes the view outwards from the edge. With a 1 by 1 slot and an offset of 0.1,
  // Right gives x = 0.6 and 270 degrees, and Bottom gives y = -0.6 and 180 degrees.
  const float halfWidth = offset + slotSize.x / 2.0f;
  const float halfHeight = offset + slotSize.y / 2.0f;
  switch (side) {
    case board::Side::Right:
      return {270.0f, {halfWidth, 0.0f, 0.0f}};
    case board::Side::Top:
      return {0.0f, {0.0f, halfHeight, 0.0f}};
    case board::Side::Left:
      return {90.0f, {-halfWidth, 0.0f, 0.0f}};
    case board::Side::Bottom:
      return {180.0f, {0.0f, -halfHeight, 0.0f}};
    default:
      return {0.0f, {0.0f, 0.0f, 0.0f}};
  }
}

void SlotAttachmentController::SetupTransform() {
  board::SlotAttachment& attachment = *_slotAttachment;
  if (attachment.Parent && attachment.Parent->Facade)
    transform().SetParent(&attachment.Parent->Facade->transform(), false);
  const board::SlotAttachmentType type = attachment.Model ? attachment.Model->type : board::SlotAttachmentType::None;
  const bool isPortal =
      type == board::SlotAttachmentType::ExitPortal || type == board::SlotAttachmentType::EntrancePortal;
  bool rotate = isPortal || type == board::SlotAttachmentType::Generator;
  if (type == board::SlotAttachmentType::Wall) {
    // The cast gives null when the model is not a wall model, and the view then keeps its
    // rotation.
    const auto* wall = dynamic_cast<const board::WallAttachmentModel*>(attachment.Model);
    rotate = wall && wall->isStatic;
  }
  // Walls and generators sit exactly half a slot from the centre.
  const float offset = isPortal ? _layoutsConfig->portalOffset : 0.0f;
  const board::Side side = _attachmentStrategy ? _attachmentStrategy->GetPlacementSide(attachment) : board::Side::Null;
  const Placement placement = PlacementFor(side, _layoutsConfig->SlotSize, offset);
  // Breakable walls keep the rotation their template was drawn with.
  if (rotate) transform().SetLocalRotation(placement.angle);
  attachment.LocalPosition = {placement.localPosition.x, placement.localPosition.y, 0.0f};
  // Only the target is stored above; setting the flag again lets a repeated call move a view that
  // had already settled.
  _shouldUpdatePosition = true;
}

void SlotAttachmentController::Update() {
  if (!_shouldUpdatePosition || !_slotAttachment) return;
  const engine::Vector3 current = transform().LocalPosition();
  const engine::Vector3 target = _slotAttachment->LocalPosition;
  const float dx = current.x - target.x;
  const float dy = current.y - target.y;
  const float dz = current.z - target.z;
  // This is a squared distance, so the view counts as arrived within about 0.00001 units. Normally
  // one frame moves it and the next one finds it in place and clears the flag.
  if (dx * dx + dy * dy + dz * dz < 9.9999994e-11f) {
    _shouldUpdatePosition = false;
    return;
  }
  transform().SetLocalPosition(target);
}

void NonPoolableSlotAttachmentSpawner::Inject(di::Injector& in) { in(_attachmentController); }

void NonPoolableSlotAttachmentSpawner::Setup(board::SlotAttachment& attachment) {
  _attachmentController->Setup(attachment);
  // Comes last so that the strategy finds the facade, layer and `LocalPosition` already filled in,
  // though the transform itself may not have moved yet.
  if (attachment.Facade && attachment.Facade->Strategy) attachment.Facade->Strategy->OnAttachmentCreated(attachment);
}

// As a single binding, the facade and the controller of one view share the same strategy instance.
void WallInstaller::InstallBindings() {
  Container.Bind<board::ISlotAttachmentStrategy>().To<board::WallStrategy>().AsSingle();
}

void PortalInstaller::InstallBindings() {
  Container.Bind<board::ISlotAttachmentStrategy>().To<board::PortalStrategy>().AsSingle();
}

void GeneratorInstaller::InstallBindings() {
  Container.Bind<board::ISlotAttachmentStrategy>().To<board::GeneratorStrategy>().AsSingle();
}

}  // namespace tilvane::board_view
