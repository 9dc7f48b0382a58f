/*
 * Plays the chest canvas from drop to removal. Start triggers the drop and wires the button; a tap
 * fades the chest, the end of the fade destroys the canvas, and OnDestroy then runs the close
 * action, so the follow-up comes only once the canvas is going. _opening, set at the tap, links
 * these steps: it blocks a second tap and tells OnDestroy that the removal was asked for.
 */
#include "ui/kit/InstantShowDownRewardCanvasController.h"

#include "app/audio/UiSfxManager.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/gui/WidgetTweens.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

namespace {
// With the popups, above the map.
constexpr int SortingOrder = 500;
constexpr float DropSeconds = 0.6f;
}  // namespace

void InstantShowDownRewardCanvasController::Inject(di::Injector& in) {
  in.Arg(_onClose);
  in.Optional(_uiEventManager).Optional(_sfx);
}

void InstantShowDownRewardCanvasController::Start() {
  if (_sfx) _sfx->PlayShowDownRewardChestGrantedSfx();
  if (animator) animator->SetTrigger(DropChestTrigger);
  // _wired keeps the plain onClick path from adding a second listener if Start ran again.
  if (continueButton == nullptr || _wired) return;
  _wired = true;
  if (_uiEventManager)
    _uiEventManager->SetButtonListener(continueButton, [this] { OpenChest(); });
  else
    continueButton->onClick.Add([this] { OpenChest(); });
}

// Does not wait for the drop to end: a tap inside its 0.6 seconds already starts the fade.
void InstantShowDownRewardCanvasController::OpenChest() {
  if (_opening) return;
  _opening = true;
  if (continueButton) continueButton->interactable = false;
  if (_sfx) _sfx->PlayGrantRewardsSfx();
  // The fade may outlast the canvas, so its end goes through a handle.
  const engine::Ref<InstantShowDownRewardCanvasController> self(this);
  auto remove = [self] {
    if (self) engine::Destroy(self->gameObject());
  };
  // With no chest to fade, the canvas goes at once; OnDestroy still runs the action.
  if (chestImage == nullptr) {
    remove();
    return;
  }
  _fade = gui::DOFade(*chestImage, 0.0f, ChestFadeDuration).OnComplete(remove);
}

void InstantShowDownRewardCanvasController::OnDestroy() {
  // Stops a fade still running when the canvas is removed early.
  _fade.Kill();
  // A canvas removed in the middle of the fade still runs the action, since the flag dates from
  // the tap.
  if (!_opening) return;
  // Taken first: the action may make views that outlive this one.
  std::function<void()> action = std::move(_onClose);
  _onClose = nullptr;
  if (action) action();
}

void InstantShowDownRewardCanvasController::RegisterTemplate(const std::string& path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
    using namespace gui::widgets;
    using engine::Color;
    root.AddComponent<gui::RectTransform>();
    root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
    root.AddComponent<gui::CanvasScaler>();
    auto& canvas = root.AddComponent<InstantShowDownRewardCanvasController>();
    engine::GameObject& dim = Child(root, "Dim");
    dim.AddComponent<gui::RectTransform>().StretchToParent();
    Picture(dim, "white", Color{0, 0, 0, 0.7f}, true);
    engine::GameObject& chest = Child(root, "Chest");
    Place(chest, {420, 420}, {0, 80});
    canvas.chestImage = &Picture(chest, "pass_chest");
    canvas.animator = &chest.AddComponent<anim::ClipPlayer>();
    // Registered under the same name that Start triggers; automatic play is off so the drop waits
    // for that trigger.
    canvas.animator->AddClip(DropChestTrigger, DropSeconds);
    canvas.animator->playAutomatically = false;
    gui::Text& hint = Label(root, "Hint", 44, {760, 90}, {0, -260}, Color::White());
    hint.SetText("Tap to open!");
    LocalizedLabel::Attach(hint, "instantShowdown.openChest", "LiveEvents");
    // The whole screen opens the chest.
    engine::GameObject& tap = Child(root, "ContinueButton");
    tap.AddComponent<gui::RectTransform>().StretchToParent();
    Picture(tap, "white", Color{0, 0, 0, 0}, true);
    canvas.continueButton = &tap.AddComponent<gui::Button>();
  });
}

}  // namespace tilvane::ui
