/*
 * Builds the kit's popups, loading overlays and camera backdrop in code and registers each builder
 * under the path its view is created by. A builder receives a root object, adds the canvas parts,
 * the controller and the child widgets, and hands the controller pointers to those widgets it has
 * to drive. Each popup starts from one shared frame with backdrop, panel and close handling; the
 * plain notices add a shared body with a text and an OK button.
 */
#include "ui/kit/UIKitTemplates.h"

#include <string>

#include "app/config/Prefabs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/BlurBackgroundCameraOverlayController.h"
#include "ui/kit/BlurBackgroundController.h"
#include "ui/kit/ConfirmationPopupController.h"
#include "ui/kit/EmailInputPopupController.h"
#include "ui/kit/ErrorMessageWithCatController.h"
#include "ui/kit/ErrorPopupController.h"
#include "ui/kit/LoadingController.h"
#include "ui/kit/MessagePopupController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/PurchaseRewardController.h"
#include "ui/kit/SaveProgressPopupController.h"
#include "ui/kit/SimpleMessagePopupController.h"

namespace tilvane::ui {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Popups draw above the screens, the loading overlay above the popups.
constexpr int PopupSortingOrder = 500;
constexpr int LoadingSortingOrder = 1000;
// The dim that stands in for the blurred backdrop: transparent until it fades in; a tap on it closes.
void Backdrop(GameObject& root) {
  GameObject& go = Child(root, "BlurBackground");
  go.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(go, "white", Color{0, 0, 0, 0}, true);
  go.AddComponent<gui::Button>();
  go.AddComponent<BlurBackgroundController>();
}

// Root, backdrop and panel of every message popup, with a close button in the corner when asked; returns
// the panel.
GameObject& PopupFrame(GameObject& root, Vector2 panelSize, bool cornerClose = true) {
  // ScreenRoot gives back the canvas group that the popup controller keeps, so it runs before the
  // controller is filled in.
  auto& group = ScreenRoot(root, PopupSortingOrder);
  auto& popup = root.AddComponent<PopupUIController>();
  popup.CanvasGroup = &group;
  Backdrop(root);
  GameObject& panel = Child(root, "Panel");
  Place(panel, panelSize);
  Picture(panel, "popup_bg", Color::White(), true);  // taps on the panel do not reach the backdrop
  if (!cornerClose) return panel;
  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {110, 110});
  // Both anchors sit on the panel's top right corner, so the button stays there whatever size the
  // panel has; the offset then draws it 30 units inwards on each axis.
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  // Set only on this path. With cornerClose false the caller supplies a button itself, as
  // MessageBody does, or the frame's controller gets none from here.
  popup._closeButton = &close.AddComponent<gui::Button>();
  return panel;
}

// Shared body of the notices. TPopup needs a massageText member to take the label; the controller
// is returned so that a builder can add more to it.
template <class TPopup>
TPopup& MessageBody(GameObject& root, Vector2 panelSize, float textY) {
  // A notice closes on its OK button.
  GameObject& panel = PopupFrame(root, panelSize, false);
  auto& popup = root.AddComponent<TPopup>();
  popup.massageText = &Label(panel, "Message", 46, {panelSize.x - 120, panelSize.y - 240}, {0, textY});
  GameObject& ok = Child(panel, "OkButton");
  // Measured from the panel's centre, 110 above its lower edge: a panel 640 high puts the button
  // at -210, one 900 high at -340.
  Place(ok, {360, 130}, {0, -panelSize.y / 2 + 110});
  Picture(ok, "button_green", Color::White(), true);
  Label(ok, "Label", 52, {360, 130}, {}, Color::White()).SetText("OK");
  // PopupFrame has already added this controller, so the lookup is used without a null check;
  // calling it first is a precondition.
  root.GetComponent<PopupUIController>()->_closeButton = &ok.AddComponent<gui::Button>();
  return popup;
}

void BuildMessagePopup(GameObject& root) { MessageBody<MessagePopupController>(root, {880, 640}, 40); }

void BuildSimpleMessagePopup(GameObject& root) { MessageBody<SimpleMessagePopupController>(root, {880, 560}, 30); }

void BuildErrorPopupSmall(GameObject& root) { MessageBody<ErrorPopupController>(root, {880, 600}, 40); }

void BuildErrorPopupLarge(GameObject& root) {
  auto& popup = MessageBody<ErrorPopupController>(root, {880, 900}, -60);
  // MessageBody returns the controller and not the panel, so the panel is reached as the parent of
  // the message label. Reparenting that label would move the icon too.
  GameObject& icon = Child(popup.massageText->transform().Parent()->gameObject(), "Icon");
  Place(icon, {240, 240}, {0, 250});
  popup.image = &Picture(icon, "");
}

void BuildConfirmationPopup(GameObject& root) {
  GameObject& panel = PopupFrame(root, {900, 700});
  auto& popup = root.AddComponent<ConfirmationPopupController>();
  popup.messageText = &Label(panel, "Message", 46, {780, 380}, {0, 60});
  // Two buttons 340 wide at -190 and 190 cover -360 to -20 and 20 to 360, which leaves a gap of 40
  // between them.
  popup.confirmButton = &PressButton(panel, "ConfirmButton", "button_green", {340, 130}, {-190, -240});
  // Both button labels stay without text here; the controller gets pointers to them, as the
  // wording depends on the message.
  popup.confirmButtonText = &Label(popup.confirmButton->gameObject(), "Label", 48, {340, 130}, {}, Color::White());
  popup.cancelButton = &PressButton(panel, "CancelButton", "button_red", {340, 130}, {190, -240});
  popup.cancelButtonText = &Label(popup.cancelButton->gameObject(), "Label", 48, {340, 130}, {}, Color::White());
}

void BuildCatPopup(GameObject& root) {
  GameObject& panel = PopupFrame(root, {880, 820});
  root.AddComponent<ErrorMessageWithCatController>();
  GameObject& cat = Child(panel, "Cat");
  Place(cat, {260, 220}, {0, 140});
  Picture(cat, "circle", Color{0.55f, 0.55f, 0.6f, 1});
  for (const float x : {-80.0f, 80.0f}) {
    GameObject& ear = Child(cat, "Ear");
    // The head is 220 high, so its top edge is 110 above its centre; ears centred at 120 overlap
    // it and stick out.
    Place(ear, {90, 90}, {x, 120});
    Picture(ear, "triangle", Color{0.55f, 0.55f, 0.6f, 1});
  }
  Label(panel, "Message", 46, {760, 200}, {0, -140}).SetText("No connection. Please check your internet.");
}

void BuildEmailInputPopup(GameObject& root) {
  GameObject& panel = PopupFrame(root, {900, 700});
  auto& popup = root.AddComponent<EmailInputPopupController>();
  Label(panel, "Title", 46, {780, 120}, {0, 220}).SetText("E-mail for receipts");
  GameObject& field = Child(panel, "InputField");
  Place(field, {760, 120}, {0, 40});
  Picture(field, "panel_light", Color::White(), true);
  auto& input = field.AddComponent<gui::InputField>();
  input.contentType = gui::InputField::ContentType::EmailAddress;
  auto& shown = Label(field, "Text", 44, {720, 110}, {});
  // The player types this text, so markup in it has to appear as plain characters and not be
  // interpreted; the value label below is treated alike.
  shown.richText = false;
  input.textComponent = &shown;
  popup.inputField = &input;
  popup.inputValue = &Label(panel, "Value", 34, {780, 80}, {0, -80});
  popup.inputValue->richText = false;
  popup.confirmButton = &PressButton(panel, "ConfirmButton", "button_green", {360, 130}, {0, -230});
  Label(popup.confirmButton->gameObject(), "Label", 52, {360, 130}, {}, Color::White()).SetText("OK");
}

void BuildPurchaseReward(GameObject& root) {
  // The reward is claimed by its button; the frame has no corner close.
  GameObject& panel = PopupFrame(root, {880, 820}, false);
  auto& popup = root.AddComponent<PurchaseRewardController>();
  Label(panel, "Title", 56, {780, 120}, {0, 310}).SetText("Your reward");
  GameObject& items = Child(panel, "Items");
  Place(items, {700, 440}, {0, 40});
  // Items is only an empty area; its transform goes to the controller as the parent for the
  // reward's entries.
  popup.itemsParent = &items.transform();
  popup.claimButton = &PressButton(panel, "ClaimButton", "button_green", {360, 130}, {0, -300});
  Label(popup.claimButton->gameObject(), "Label", 52, {360, 130}, {}, Color::White()).SetText("Claim");
}

void BuildSaveProgressPopup(GameObject& root) {
  GameObject& panel = PopupFrame(root, {900, 640});
  root.AddComponent<SaveProgressPopupController>();
  Label(panel, "Title", 56, {780, 120}, {0, 200}).SetText("Save your progress");
  Label(panel, "Message", 44, {780, 300}, {0, -40})
      .SetText("Your progress is kept with your account, so you can go on playing on any device.");
}

// One builder for both overlays. With matchMake the spinner, 180 high, moves up to 120 and covers
// 30 to 210, which clears the line of text centred at -80.
void BuildLoading(GameObject& root, bool matchMake) {
  ScreenRoot(root, LoadingSortingOrder);
  auto& loading = root.AddComponent<LoadingController>();
  GameObject& dim = Child(root, "Dim");
  dim.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(dim, "white", Color{0, 0, 0, 0.5f}, true);  // takes every tap while the overlay is up
  GameObject& spinner = Child(root, "Spinner");
  Place(spinner, {180, 180}, {0, matchMake ? 120.0f : 0.0f});
  Picture(spinner, "ring");
  loading.spinner = &spinner.transform();
  if (matchMake) Label(root, "Searching", 52, {900, 120}, {0, -80}, Color::White()).SetText("Looking for an opponent...");
}

// Unlike the popups this view does not go through ScreenRoot: it adds its own canvas, sets no
// sorting order here and passes the canvas to its controller.
void BuildCameraOverlayBackdrop(GameObject& root) {
  root.AddComponent<gui::RectTransform>().StretchToParent();
  auto& canvas = root.AddComponent<gui::Canvas>();
  Picture(root, "white", Color{0, 0, 0, 0}, true);
  root.AddComponent<gui::Button>();
  root.AddComponent<BlurBackgroundCameraOverlayController>()._canvas = &canvas;
}

// Skips an empty path and one that already has a template. If two catalogue fields held the same
// path, the first registered builder would stay and the second would be dropped.
void Register(const std::string& path, engine::Resources::Builder builder, const char* name) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder), name);
}

}  // namespace

void RegisterUIKitTemplates(const app::UIPrefabs& prefabs) {
  // The lambdas fix the matchMake argument, because a builder is called with the root alone.
  Register(prefabs.Loading, [](GameObject& root) { BuildLoading(root, false); }, "Loading");
  Register(prefabs.matchMakeLoading, [](GameObject& root) { BuildLoading(root, true); }, "MatchMakeLoading");
  Register(prefabs.MessagePopupCanvas, BuildMessagePopup, "MessagePopupCanvas");
  Register(prefabs.simpleMessagePopupCanvas, BuildSimpleMessagePopup, "SimpleMessagePopupCanvas");
  Register(prefabs.ConfirmationPopupCanvas, BuildConfirmationPopup, "ConfirmationPopupCanvas");
  Register(prefabs.errorPopupSmall, BuildErrorPopupSmall, "ErrorPopupSmall");
  Register(prefabs.errorPopupLarge, BuildErrorPopupLarge, "ErrorPopupLarge");
  Register(prefabs.errorPopupCat, BuildCatPopup, "ErrorPopupCat");
  Register(prefabs.purchaseReward, BuildPurchaseReward, "PurchaseReward");
  // The two ad popups reuse the purchase reward's layout; only path and name differ.
  Register(prefabs.FreeResourceAdPopup, BuildPurchaseReward, "FreeResourceAdPopup");
  Register(prefabs.FreeGemAdPopup, BuildPurchaseReward, "FreeGemAdPopup");
  Register(prefabs.emailInputPopupCanvas, BuildEmailInputPopup, "EmailInputPopupCanvas");
  Register(prefabs.saveProgressPopup, BuildSaveProgressPopup, "SaveProgressPopup");
  // This path comes from the controller and not from the prefab catalogue; the installer's factory
  // uses the same constant, so the two cannot drift apart.
  Register(BlurBackgroundCameraOverlayController::TemplatePath, BuildCameraOverlayBackdrop, "BlurBackgroundCameraOverlay");
}

}  // namespace tilvane::ui
