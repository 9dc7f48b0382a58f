#include "meta/flow/NLPlayButtonController.h"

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
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

void NLPlayButtonController::Inject(di::Injector& in) {
  in(_nlTicketManager)(_nlLevelSelection)(_ticketPopupFactory)
      .Optional(_levelModelManager)
      .Optional(_uiEventManager);
  in.OptionalWithId("NLNormal", _normal).OptionalWithId("NLHard", _hard).OptionalWithId("NLSuperHard", _superHard);
}

void NLPlayButtonController::Start() {
  if (button == nullptr) return;
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(button, [this] { OnPlayButtonClick(); });
  } else {
    button->onClick.Add([this] { OnPlayButtonClick(); });
  }
}

void NLPlayButtonController::OnPlayButtonClick() {
  if (_nlTicketManager->GetNumberOfCurrentTickets() <= 0) {
    _ticketPopupFactory->Create();
    return;
  }
  _nlLevelSelection->SetCurrentLevelNumber();
  const auto level = _levelModelManager ? _levelModelManager->GetCurrentLevelData(app::CoreLevelContext::NL)
                                        : std::optional<board::LevelModelData>{};
  const board::LevelDifficulty difficulty = level ? level->difficulty : board::LevelDifficulty::Normal;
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
  if (price != nullptr) price->SetText(std::to_string(ChargedPrice()));
  if (refillButton == nullptr) return;
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(refillButton, [this] { OnRefillClick(); });
  } else {
    refillButton->onClick.Add([this] { OnRefillClick(); });
  }
}

void NLTicketPopupController::OnRefillClick() {
  if (_resourceManager == nullptr) return;
  if (!_resourceManager->HasEnoughCoinsOrOpenShop(ChargedPrice(), economy::ShopOpenSource::NLTicketPopup)) return;
  if (_resourceManager->BuyNLTicket(_offer)) ClosePopup();
}

void RegisterNLPopupTemplates(const app::UIPrefabs& prefabs) {
  if (!prefabs.nLTicket.empty() && !engine::Resources::HasTemplate(prefabs.nLTicket)) {
    engine::Resources::RegisterTemplate(prefabs.nLTicket, [](engine::GameObject& root) {
      using namespace gui::widgets;
      ui::BuildTitledPopupFrame(root, "popup.nlTicket", {});
      auto& popup = root.AddComponent<NLTicketPopupController>();
      engine::Transform* frame = root.transform().Find("Panel");
      engine::GameObject& panel = frame != nullptr ? frame->gameObject() : root;
      gui::Text& body = Label(panel, "Body", 36, {620, 160}, {0, 60});
      ui::LocalizedLabel::Attach(body, "popup.nlTicketBody");
      popup.refillButton = &PressButton(panel, "RefillButton", "button_green", {400, 120}, {0, -180});
      engine::GameObject& button = popup.refillButton->gameObject();
      gui::Text& caption = Label(button, "Label", 40, {200, 100}, {-80, 0}, engine::Color::White());
      ui::LocalizedLabel::Attach(caption, "popup.nlTicketRefill");
      engine::GameObject& coin = Child(button, "Coin");
      Place(coin, {52, 52}, {60, 0});
      Picture(coin, "icon_coin");
      popup.price = &Label(button, "Price", 36, {100, 60}, {130, 0}, engine::Color::White());
    });
  }
  if (prefabs.nLMainScreen.empty() || engine::Resources::HasTemplate(prefabs.nLMainScreen)) return;
  engine::Resources::RegisterTemplate(prefabs.nLMainScreen, [](engine::GameObject& root) {
    using namespace gui::widgets;
    ui::BuildTitledPopupFrame(root, "popup.nl", {});
    root.AddComponent<NLMainPopupController>();
    engine::GameObject& panel = root.transform().Find("Panel")->gameObject();
    auto& play = panel.AddComponent<NLPlayButtonController>();
    play.button = &PressButton(panel, "PlayButton", "button_green", {420, 130}, {0, -200});
    gui::Text& label = Label(play.button->gameObject(), "Label", 52, {400, 120}, {}, engine::Color::White());
    ui::LocalizedLabel::Attach(label, "popup.nlPlay");
  });
}

}  // namespace tilvane::meta
