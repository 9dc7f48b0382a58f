/*
 * Runs the NL event's play button, the two coin popups around it and the templates they are built
 * from. A click on play leads to the ticket popup when no tickets are left, and otherwise to the
 * pre-level popup that suits the level's difficulty. Both coin popups follow one path: check the
 * coins, buy, and close only after the purchase succeeds. RegisterNLPopupTemplates wires the
 * widgets into the public fields that the controllers' Start methods read.
 */
#include "meta/flow/NLPlayButtonController.h"

#include <functional>
#include <string>
#include <utility>

#include "app/config/NLConfigs.h"
#include "app/config/ShopPackages.h"
#include "app/config/UIPrefabs.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/selection/LevelModelManager.h"
#include "live_events/ticket_leaderboard/NLLevelSelectionManager.h"
#include "live_events/ticket_leaderboard/NLTicketManager.h"
#include "platform/di/Injector.h"
#include "meta/flow/MapPopupTemplates.h"
#include "meta/flow/NLMainPopupController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

void NLPlayButtonController::Inject(di::Injector& in) {
  // These three are used unchecked in OnPlayButtonClick and must be bound; the optional ones are
  // checked where they are used.
  in(_nlTicketManager)(_nlLevelSelection)(_ticketPopupFactory)
      .Optional(_changedLevelPopupFactory)
      .Optional(_levelModelManager)
      .Optional(_uiEventManager);
  // The three factories share one type, so only the id tells them apart.
  in.OptionalWithId("NLNormal", _normal).OptionalWithId("NLHard", _hard).OptionalWithId("NLSuperHard", _superHard);
}

namespace {

// Gives every button here the same wiring. The click goes through the event manager when there is
// one and straight to the button otherwise; a null button is ignored, so a template may leave one
// out.
void Listen(ui::UIEventManager* events, gui::Button* button, std::function<void()> onClick) {
  if (button == nullptr) return;
  if (events != nullptr) {
    events->SetButtonListener(button, std::move(onClick));
  } else {
    button->onClick.Add(std::move(onClick));
  }
}

}  // namespace

void NLPlayButtonController::Start() {
  Listen(_uiEventManager, button, [this] { OnPlayButtonClick(); });
  // Without a popup to open, the change-level button is hidden rather than left on screen with no
  // effect.
  if (changeLevelButton != nullptr && _changedLevelPopupFactory == nullptr) changeLevelButton->gameObject().SetActive(false);
  Listen(_uiEventManager, changeLevelButton, [this] { OnChangeLevelClick(); });
}

void NLPlayButtonController::OnChangeLevelClick() {
  if (_changedLevelPopupFactory != nullptr) _changedLevelPopupFactory->Create();
}

void NLChangedLevelPopupController::Inject(di::Injector& in) {
  const app::NLConfigs* configs = nullptr;
  in.Optional(_resourceManager).Optional(_nlLevelSelection).Optional(_uiEventManager).Optional(configs);
  // The configs are needed only during injection. The price is kept, so the label and the later
  // charge use the same number.
  if (configs != nullptr) _price = configs->nLCoinsForChangeLevel;
}

void NLChangedLevelPopupController::Start() {
  if (price != nullptr) price->SetText(std::to_string(_price));
  Listen(_uiEventManager, changeButton, [this] { OnChangeClick(); });
}

void NLChangedLevelPopupController::OnChangeClick() {
  if (_resourceManager == nullptr || _nlLevelSelection == nullptr) return;
  // The order matters: a failed coin check or purchase returns with the level unchanged and the
  // popup still open, and the level changes only once it is paid for.
  if (!_resourceManager->HasEnoughCoinsOrOpenShop(_price, economy::ShopOpenSource::NLChangedLevelPopup)) return;
  if (!_resourceManager->BuyNLLevelShuffle(_price)) return;
  _nlLevelSelection->ChangeCurrentLevel();
  ClosePopup();
}

void NLPlayButtonController::OnPlayButtonClick() {
  // Checked before a level is chosen, so a player with no tickets gets the ticket popup and the
  // level selection is left alone.
  if (_nlTicketManager->GetNumberOfCurrentTickets() <= 0) {
    _ticketPopupFactory->Create();
    return;
  }
  // The level number is set before the level data is read, since the difficulty below is that of
  // the current level.
  _nlLevelSelection->SetCurrentLevelNumber();
  const auto level = _levelModelManager ? _levelModelManager->GetCurrentLevelData(app::CoreLevelContext::NL)
                                        : std::optional<board::LevelModelData>{};
  // With no level manager or no data for the level, the difficulty counts as Normal.
  const board::LevelDifficulty difficulty = level ? level->difficulty : board::LevelDifficulty::Normal;
  // The choice goes by difficulty alone. A SuperHard level without its factory opens nothing; it
  // does not fall back to the hard or normal popup.
  level::PreLevelPopupFactory* factory = difficulty == board::LevelDifficulty::SuperHard ? _superHard
                                         : difficulty == board::LevelDifficulty::Hard    ? _hard
                                                                                         : _normal;
  if (factory != nullptr) factory->Create(app::CoreLevelContext::NL, [this] { OnPreLevelClosed(); });
}

void NLTicketPopupController::Inject(di::Injector& in) {
  const app::ShopPackages* packages = nullptr;
  in.Optional(_resourceManager).Optional(_uiEventManager).Optional(packages);
  if (packages != nullptr) _offer = packages->NLTicketOffer;
}

void NLTicketPopupController::Start() {
  // The label and the coin check on the click both use ChargedPrice(), so the player is asked for
  // the sum shown.
  if (price != nullptr) price->SetText(std::to_string(ChargedPrice()));
  Listen(_uiEventManager, refillButton, [this] { OnRefillClick(); });
}

void NLTicketPopupController::OnRefillClick() {
  if (_resourceManager == nullptr) return;
  if (!_resourceManager->HasEnoughCoinsOrOpenShop(ChargedPrice(), economy::ShopOpenSource::NLTicketPopup)) return;
  // The popup stays open when the purchase fails, so the player can try again.
  if (_resourceManager->BuyNLTicket(_offer)) ClosePopup();
}

// A titled popup with a line of text and a green button that pays coins: its caption, a coin and the price.
template <class TPopup>
void RegisterCoinOfferPopupTemplate(const std::string& path, const char* titleKey, const char* bodyKey,
                                    const char* buttonName, const char* captionKey,
                                    gui::Button* TPopup::*buttonField) {
  // A path that already has a template keeps it, so registering again changes nothing, and an
  // empty path registers nothing.
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  // The builder captures by value and can outlive this call, but the title, body, caption and
  // button names are copied only as pointers. They must point at text that lasts, as the string
  // literals passed below do.
  engine::Resources::RegisterTemplate(path, [=](engine::GameObject& root) {
    using namespace gui::widgets;
    ui::BuildTitledPopupFrame(root, titleKey, {});
    auto& popup = root.AddComponent<TPopup>();
    engine::Transform* frame = root.transform().Find("Panel");
    // Falls back to the root when the frame has no child named Panel, so the content still has a
    // parent.
    engine::GameObject& panel = frame != nullptr ? frame->gameObject() : root;
    gui::Text& body = Label(panel, "Body", 36, {620, 160}, {0, 60});
    ui::LocalizedLabel::Attach(body, bodyKey);
    gui::Button& pay = PressButton(panel, buttonName, "button_green", {400, 120}, {0, -180});
    // The pointer to member lets one builder fill refillButton in one popup and changeButton in
    // the other. The price field is reached by name, so each TPopup must have an accessible price
    // that takes a gui::Text pointer.
    popup.*buttonField = &pay;
    gui::Text& caption = Label(pay.gameObject(), "Label", 40, {200, 100}, {-80, 0}, engine::Color::White());
    ui::LocalizedLabel::Attach(caption, captionKey);
    // Caption, coin and price sit at x offsets -80, 60 and 130 on the button, so a wider caption
    // or price means shifting its neighbours too.
    engine::GameObject& coin = Child(pay.gameObject(), "Coin");
    Place(coin, {52, 52}, {60, 0});
    Picture(coin, "icon_coin");
    popup.price = &Label(pay.gameObject(), "Price", 36, {100, 60}, {130, 0}, engine::Color::White());
  });
}

void RegisterNLPopupTemplates(const app::UIPrefabs& prefabs) {
  RegisterCoinOfferPopupTemplate<NLTicketPopupController>(prefabs.nLTicket, "popup.nlTicket", "popup.nlTicketBody",
                                                          "RefillButton", "popup.nlTicketRefill",
                                                          &NLTicketPopupController::refillButton);
  RegisterCoinOfferPopupTemplate<NLChangedLevelPopupController>(
      prefabs.nLChangedLevelPopup, "popup.nlChangeLevel", "popup.nlChangeLevelBody", "ChangeButton",
      "popup.nlChangeLevelConfirm", &NLChangedLevelPopupController::changeButton);
  if (prefabs.nLMainScreen.empty() || engine::Resources::HasTemplate(prefabs.nLMainScreen)) return;
  engine::Resources::RegisterTemplate(prefabs.nLMainScreen, [](engine::GameObject& root) {
    using namespace gui::widgets;
    ui::BuildTitledPopupFrame(root, "popup.nl", {});
    auto& popup = root.AddComponent<NLMainPopupController>();
    // Panel and Title are looked up by name and used without a check, so they must match what
    // BuildTitledPopupFrame creates.
    engine::GameObject& panel = root.transform().Find("Panel")->gameObject();
    panel.GetComponent<gui::RectTransform>()->sizeDelta = {880, 800};
    panel.transform().Find("Title")->gameObject().GetComponent<gui::RectTransform>()->anchoredPosition = {0, 300};
    // The leaderboard's rows, one under the other from the top.
    engine::GameObject& records = Child(panel, "Records");
    // This field, ticketBar and playButton must all be set here, or the popup's Start will not
    // begin the NL tutorial.
    popup.recordsContainer = &Place(records, {760, 170}, {0, 130});
    auto& column = records.AddComponent<gui::VerticalLayoutGroup>();
    column.spacing = 8;
    column.childAlignment = gui::TextAnchor::UpperCenter;
    // The tickets left, above the play button.
    engine::GameObject& tickets = Child(panel, "TicketBar");
    popup.ticketBar = &Place(tickets, {360, 70}, {0, -5});
    Picture(tickets, "bar_bg");
    popup.ticketText = &Label(tickets, "Count", 40, {340, 64}, {}, engine::Color::White());
    auto& play = panel.AddComponent<NLPlayButtonController>();
    // One button serves two owners: this controller listens to its clicks, and the popup hands it
    // to the tutorial.
    play.button = &PressButton(panel, "PlayButton", "button_green", {420, 130}, {0, -125});
    popup.playButton = play.button;
    gui::Text& label = Label(play.button->gameObject(), "Label", 52, {400, 120}, {}, engine::Color::White());
    ui::LocalizedLabel::Attach(label, "popup.nlPlay");
    // Built in every case; NLPlayButtonController::Start hides it when no change-level popup can
    // be made.
    play.changeLevelButton = &PressButton(panel, "ChangeLevelButton", "button_blue", {420, 100}, {0, -250});
    gui::Text& change = Label(play.changeLevelButton->gameObject(), "Label", 40, {400, 90}, {}, engine::Color::White());
    ui::LocalizedLabel::Attach(change, "popup.nlChangeLevel");
  });
}

}  // namespace tilvane::meta
