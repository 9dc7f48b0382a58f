/*
 * Fills one cell view's container with bindings for its facade, the optional parts found under its
 * root object and, once Setup has been called, the cell itself.
 */
#include "board_view/SlotInstaller.h"

#include "board/model/entities/Slot.h"
#include "board_view/FadeController.h"
#include "board_view/FrameController.h"
#include "board_view/HighlightController.h"
#include "board_view/LandingSlotArrowController.h"
#include "board_view/SlotFacade.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

namespace {

// T of the view, when its template has one.
template <class T>
void BindPartIfPresent(di::DiContainer& container, engine::GameObject& root) {
  if (root.GetComponentInChildren<T>(true)) container.Bind<T>().FromComponentInHierarchy();
}

}  // namespace

void SlotInstaller::InstallBindings(di::DiContainer& container) {
  engine::GameObject& root = gameObject();
  // Objects already set on the container are kept; this view's root is set only when there are
  // none.
  if (container.Objects().IsEmpty()) container.SetObjects({&root, nullptr});
  container.Bind<SlotFacade>().FromComponentInHierarchy();
  BindPartIfPresent<HighlightController>(container, root);
  BindPartIfPresent<LandingSlotArrowController>(container, root);
  BindPartIfPresent<FadeController>(container, root);
  BindPartIfPresent<FrameController>(container, root);
  // Without an earlier Setup call _slot is null, and the scope gets no Slot binding.
  if (_slot) container.Bind<board::Slot>().FromInstance(*_slot);
}

}  // namespace tilvane::board_view
