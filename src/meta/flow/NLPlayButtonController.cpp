#include "meta/flow/NLPlayButtonController.h"

#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/selection/LevelModelManager.h"
#include "live_events/ticket_leaderboard/NLLevelSelectionManager.h"
#include "live_events/ticket_leaderboard/NLTicketManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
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

}  // namespace tilvane::meta
