/*
 * Fills, wires and builds three small popups. A template builder makes the frame, adds the
 * controller and stores the widgets in its fields; the factory's arguments arrive through Inject;
 * Awake then hooks the buttons to methods through Wire. Awake reads those fields, so it has to run
 * after the builder has filled them. The collaborators are optional and tested before use, so a
 * popup without them still opens and simply does less.
 */
#include "meta/flow/SmallPopups.h"

#include <stdexcept>
#include <utility>

#include "app/config/UIPrefabs.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::meta {

// The click holds an engine reference instead of a bare pointer and asks it again at each press,
// so a press that arrives after the popup is gone does nothing. TPopup must be the real type of
// this object, because the cast is unchecked. The body lives in this source file, so other source
// files cannot instantiate it.
template <class TPopup>
void SmallPopup::Wire(gui::Button* button, void (TPopup::*action)()) {
  if (button == nullptr) return;
  const engine::Ref<TPopup> self(static_cast<TPopup*>(this));
  auto click = [self, action] {
    if (TPopup* popup = self.Get()) (popup->*action)();
  };
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, click);
  else button->onClick.Add(click);
}

// Leaving the game.

void ExitConfirmationPopupController::Inject(di::Injector& in) {
  // Both arguments have the same type, so the order here must match the caller's: quit first,
  // close second. Swapping them would still compile, and the cancel button would then leave the
  // game.
  in.Arg(_quit).Arg(_close);
  in.Optional(_uiEventManager);
}

void ExitConfirmationPopupController::Awake() {
  Wire(confirmButton, &ExitConfirmationPopupController::Quit);
  Wire(cancelButton, &ExitConfirmationPopupController::Cancel);
}

void ExitConfirmationPopupController::Quit() {
  if (_quit) _quit();
}

void ExitConfirmationPopupController::Cancel() {
  if (_close) _close();
}

// A new booster.

void NewPowerUpPopupController::Inject(di::Injector& in) {
  in.Arg(_booster);
  in.Optional(_uiEventManager).Optional(_uiHelper).Optional(_metaGameStateManager);
}

// The field names do not always follow the enum: HandBooster shows the glove text and
// LineBlastBooster the sledgehammer text. A new type needs a case here, a field, and entries in
// both Awake's list and the template's table; without the case it shows no description.
engine::GameObject* NewPowerUpPopupController::DescriptionOf(app::ResourceType type) const {
  switch (type) {
    case app::ResourceType::BombBlasterPowerUp: return bombBlasterDescription;
    case app::ResourceType::RainbowPowerUp: return rainbowDescription;
    case app::ResourceType::DoubleRocketPowerUp: return doubleRocketDescription;
    case app::ResourceType::HammerBooster: return hammerDescription;
    case app::ResourceType::HandBooster: return gloveDescription;
    case app::ResourceType::LineBlastBooster: return sledgehammerDescription;
    default: return nullptr;
  }
}

void NewPowerUpPopupController::Awake() {
  Wire(continueButton, &NewPowerUpPopupController::Continue);
  if (powerUpImage != nullptr && _uiHelper != nullptr) {
    // A type without a picture (none at all, when the popup is opened without a booster due) shows none.
    try {
      powerUpImage->sprite = _uiHelper->GetResourceTypeSprite(_booster);
    } catch (const std::out_of_range&) {
      powerUpImage->gameObject().SetActive(false);
    }
  }
  // The template puts the six descriptions on the same spot, so the ones that do not match have to
  // be switched off. For HandBooster, gloveDescription stays active and the other five go dark.
  // For a type without a description `shown` is null, no existing description equals it, and the
  // whole set is hidden.
  engine::GameObject* shown = DescriptionOf(_booster);
  for (engine::GameObject* description : {rainbowDescription, bombBlasterDescription, doubleRocketDescription,
                                          hammerDescription, sledgehammerDescription, gloveDescription})
    if (description != nullptr) description->SetActive(description == shown);
}

void NewPowerUpPopupController::Continue() { ClosePopup(); }

// Another way to pay.

void AlternativePaymentNotifPopupController::Inject(di::Injector& in) {
  in.Optional(_uiEventManager).Optional(_metaGameStateManager).Optional(_playerPrefsManager).Optional(_shopStateManager);
}

void AlternativePaymentNotifPopupController::Awake() { Wire(shopButton, &AlternativePaymentNotifPopupController::OpenShop); }

void AlternativePaymentNotifPopupController::Start() {
  if (_playerPrefsManager != nullptr) _gameData = _playerPrefsManager->GameData;
}

// Without a shop manager the button still closes the notice, so the player is not left stuck on
// it.
void AlternativePaymentNotifPopupController::OpenShop() {
  if (_shopStateManager != nullptr) _shopStateManager->OpenShopOnDemand(economy::ShopOpenSource::AlternativePaymentNotif);
  ClosePopup();
}

// Templates.

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// The result of Find is dereferenced unchecked, so BuildTitledPopupFrame must have run on this
// root first.
GameObject& Panel(GameObject& root) { return root.transform().Find("Panel")->gameObject(); }

// The English text is written before the localizer is attached, so the label has words of its own
// to start from.
gui::Text& Localized(GameObject& parent, const char* name, int size, engine::Vector2 box, engine::Vector2 at, const char* key,
                     const char* english, Color color = Ink) {
  gui::Text& text = Label(parent, name, size, box, at, color);
  text.SetText(english);
  ui::LocalizedLabel::Attach(text, key);
  return text;
}

gui::Button& LabelledButton(GameObject& panel, const char* name, const char* sprite, engine::Vector2 at, const char* key,
                            const char* english) {
  gui::Button& button = PressButton(panel, name, sprite, {300, 110}, at);
  Localized(button.gameObject(), "Label", 44, {300, 110}, {}, key, english, Color::White());
  return button;
}

void ExitConfirmation(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.leaveTheGame", "Leave the game?");
  auto& popup = root.AddComponent<ExitConfirmationPopupController>();
  GameObject& panel = Panel(root);
  Localized(panel, "Question", 42, {760, 160}, {0, 40}, "exit.question", "Your progress is saved. See you soon!");
  // The buttons are 300 wide and centred at -170 and 170, so their inner edges lie at -20 and 20,
  // a gap of 40.
  popup.confirmButton = &LabelledButton(panel, "ConfirmButton", "button_red", {-170, -200}, "exit.confirm", "Leave");
  popup.cancelButton = &LabelledButton(panel, "CancelButton", "button_green", {170, -200}, "exit.cancel", "Stay");
}

void NewPowerUp(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.newBooster", "New booster");
  auto& popup = root.AddComponent<NewPowerUpPopupController>();
  GameObject& panel = Panel(root);
  GameObject& icon = Child(panel, "PowerUpImage");
  Place(icon, {180, 180}, {0, 60});
  popup.powerUpImage = &Picture(icon, "white");
  popup.powerUpImage->preserveAspect = true;
  // One row per description. `field` points at the controller's own member, so the loop below can
  // both build the label and store its object without six near-identical calls.
  struct Description {
    GameObject** field;
    const char* name;
    const char* key;
    const char* english;
  };
  const Description descriptions[] = {
      {&popup.rainbowDescription, "RainbowDescription", "newBooster.rainbow", "Clears every piece of one colour."},
      {&popup.bombBlasterDescription, "BombBlasterDescription", "newBooster.bombBlaster", "Starts the level with a bomb on the board."},
      {&popup.doubleRocketDescription, "DoubleRocketDescription", "newBooster.doubleRocket", "Starts the level with two rockets on the board."},
      {&popup.hammerDescription, "HammerDescription", "newBooster.hammer", "Smashes any one piece or obstacle."},
      {&popup.sledgehammerDescription, "SledgehammerDescription", "newBooster.sledgehammer", "Clears a whole row and column."},
      {&popup.gloveDescription, "GloveDescription", "newBooster.glove", "Swaps any two pieces without using a move."},
  };
  for (const Description& d : descriptions) *d.field = &Localized(panel, d.name, 40, {760, 120}, {0, -90}, d.key, d.english).gameObject();
  popup.continueButton = &LabelledButton(panel, "ContinueButton", "button_green", {0, -220}, "newBooster.continue", "Continue");
}

void AlternativePaymentNotif(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.anotherWayToPay", "Another way to pay");
  auto& popup = root.AddComponent<AlternativePaymentNotifPopupController>();
  GameObject& panel = Panel(root);
  Localized(panel, "Body", 40, {760, 220}, {0, 20}, "alternativePayment.body",
            "Coins and packs can now also be bought with another payment method in the shop.");
  popup.shopButton = &LabelledButton(panel, "ShopButton", "button_green", {0, -210}, "alternativePayment.shop", "To the shop");
}

// An empty path is skipped, and a path that already has a template keeps it. Registering twice is
// therefore harmless, and a template registered earlier for the same path wins over this one.
void Register(const std::string& path, engine::Resources::Builder builder, const char* name) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder), name);
}

}  // namespace

void RegisterSmallPopupTemplates(const app::UIPrefabs& prefabs) {
  Register(prefabs.ExitConfirmationPopup, ExitConfirmation, "ExitConfirmationPopup");
  Register(prefabs.NewPowerUpPopup, NewPowerUp, "NewPowerUpPopup");
  Register(prefabs.alternativePaymentNotif, AlternativePaymentNotif, "AlternativePaymentNotif");
}

}  // namespace tilvane::meta
