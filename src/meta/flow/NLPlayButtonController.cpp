#include "meta/flow/NLPlayButtonController.h"

#include "app/config/UIPrefabs.h"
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

void RegisterNLPopupTemplates(const app::UIPrefabs& prefabs) {
  RegisterTitledPopupTemplate<NLTicketPopupController>(prefabs.nLTicket, "popup.nlTicket");
  if (prefabs.nLMainScreen.empty() || engine::Resources::HasTemplate(prefabs.nLMainScreen)) return;
  engine::Resources::RegisterTemplate(prefabs.nLMainScreen, [](engine::GameObject& root) {
    using namespace gui::widgets;
    ui::BuildTitledPopupFrame(root, "popup.nl", {});
    auto& popup = root.AddComponent<NLMainPopupController>();
    engine::GameObject& panel = root.transform().Find("Panel")->gameObject();
    // The leaderboard's rows, one under the other from the top.
    engine::GameObject& records = Child(panel, "Records");
    popup.recordsContainer = &Place(records, {760, 170}, {0, 65});
    auto& column = records.AddComponent<gui::VerticalLayoutGroup>();
    column.spacing = 8;
    column.childAlignment = gui::TextAnchor::UpperCenter;
    // The tickets left, above the play button.
    engine::GameObject& tickets = Child(panel, "TicketBar");
    popup.ticketBar = &Place(tickets, {360, 70}, {0, -60});
    Picture(tickets, "bar_bg");
    popup.ticketText = &Label(tickets, "Count", 40, {340, 64}, {}, engine::Color::White());
    auto& play = panel.AddComponent<NLPlayButtonController>();
    play.button = &PressButton(panel, "PlayButton", "button_green", {420, 130}, {0, -200});
    popup.playButton = play.button;
    gui::Text& label = Label(play.button->gameObject(), "Label", 52, {400, 120}, {}, engine::Color::White());
    ui::LocalizedLabel::Attach(label, "popup.nlPlay");
  });
}

}  // namespace tilvane::meta
