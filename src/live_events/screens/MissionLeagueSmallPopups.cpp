/*
 * Fills the league popups once in Start and turns their buttons into closes, map state changes or
 * an opened video. Each generation's Inject runs the base injection and then asks for its own
 * screen data, which the shared code reads through the base pointer, branching on Generation where
 * the two differ. Missing data or widgets are skipped, so a template may leave parts out. The
 * activation popup decides at the click what its close will do, and OnClose carries that out
 * through the map flow.
 */
#include "live_events/screens/MissionLeagueSmallPopups.h"

#include "app/config/SquidGameConfig.h"
#include "live_events/framework/BaseLiveEventManager.h"
#include "live_events/screens/IMissionLeagueMapFlow.h"
#include "live_events/screens/MissionLeagueScreenInject.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "platform/device/Application.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"
#include "storage/DefinitePrizeServerData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

// Places count from 1 while the array counts from 0, so place 1 fills `first`. A null image is
// passed over without shifting the others: with `second` null, `third` still gets place 3.
void SetPrizeImages(const MissionLeagueScreenData& data, bool forInfoPopup, gui::Image* first, gui::Image* second,
                    gui::Image* third) {
  gui::Image* images[] = {first, second, third};
  for (int place = 1; place <= 3; ++place) {
    gui::Image* image = images[place - 1];
    if (!image) continue;
    const DefinitePrizeServerData* prize = data.PlacePrize(place);
    // A place without a prize is looked up with an empty id; if no row comes back, the image keeps
    // the sprite it had.
    const app::SquidGameLeaderboardReward* reward = data.GetPrizeWithId(prize ? prize->id : std::string{});
    if (reward) image->sprite = forInfoPopup ? reward->infoPopupPrizeImage : reward->startPopupPrizeImage;
  }
}

// ---- pre-activation

void MissionLeaguePreActivationPopupController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

// The twins differ only in the data type requested here; the text logic stays in the base class.
void SquidGamePreActivationPopupController::Inject(di::Injector& in) {
  MissionLeaguePreActivationPopupController::Inject(in);
  InjectScreenData<SquidGameScreenData>(in, _data);
}

void NewSquidGamePreActivationPopupController::Inject(di::Injector& in) {
  MissionLeaguePreActivationPopupController::Inject(in);
  InjectScreenData<NewSquidGameScreenData>(in, _data);
}

void MissionLeaguePreActivationPopupController::Start() {
  // The button is wired before the data check, so the popup can be closed even when it has no data
  // to show.
  if (_uiEventManager) _uiEventManager->SetButtonListener(continueButton, [this] { ClosePopup(); });
  if (!_data) return;
  const std::string title = _data->Title();
  if (titleText) titleText->SetText(title);
  if (!descriptionText) return;
  const auto* strings = _data->Strings();
  // The level text comes first: a player below the minimum sees it however much time is left. At
  // exactly the minimum level the time text is used.
  if (_data->CurrentLevel() < _data->ActiveMinLevel()) {
    descriptionText->SetText(text::Format(MissionLeagueText(strings, levelRemainingLocalizedString), title,
                                          _data->ActiveMinLevel()));
  } else {
    descriptionText->SetText(text::Format(MissionLeagueText(strings, timeRemainingLocalizedString), title,
                                          PreActivationRemainingText(_data->RemainingTime())));
  }
}

// ---- activation

void MissionLeagueActivationPopupController::Inject(di::Injector& in) { in.Optional(_uiEventManager).Optional(_flow); }

void SquidGameActivationPopupController::Inject(di::Injector& in) {
  MissionLeagueActivationPopupController::Inject(in);
  InjectScreenData<SquidGameScreenData>(in, _data);
}

void NewSquidGameActivationPopupController::Inject(di::Injector& in) {
  MissionLeagueActivationPopupController::Inject(in);
  InjectScreenData<NewSquidGameScreenData>(in, _data);
}

void MissionLeagueActivationPopupController::Start() {
  if (_uiEventManager) _uiEventManager->SetButtonListener(startButton, [this] { OnStartButtonClicked(); });
  if (!_data) return;
  // The timer follows the manager's remaining time for as long as the popup lives. The callback
  // captures this, so OnDestroy disposes the subscription.
  if (BaseLiveEventManager* manager = _data->Manager()) {
    _subscriptions.Add(manager->RemainingTime.Subscribe([this](const std::chrono::seconds& remaining) {
      if (timerController) timerController->Setup(remaining);
    }));
  }
  SetPrizeImages(*_data, false, firstPrizeImage, secondPrizeImage, thirdPrizeImage);
  if (_data->Generation() == MissionLeagueGeneration::Second) {
    const std::string title = _data->Title();
    if (titleText) titleText->SetText(title);
    if (descriptionText)
      descriptionText->SetText(text::Format(MissionLeagueText(_data->Strings(), descriptionLocalizedString), title));
  }
}

// Records the acceptance and picks what follows, but leaves the map state to OnClose. With an icon
// tutorial due, _openEvent stays false and the close goes to Default rather than into the league.
void MissionLeagueActivationPopupController::OnStartButtonClicked() {
  if (_data) _data->SetIsActivationPopupShown(true);
  const bool iconTutorial = _data && _data->Generation() == MissionLeagueGeneration::Second && _flow &&
                            _flow->HasIconTutorial();
  if (iconTutorial) {
    _flow->StartIconTutorial();
  } else {
    _openEvent = true;
  }
  ClosePopup();
}

// Handles the start button and any other way of closing alike: only a start click without a
// tutorial has set _openEvent. EventState is read here, at the close, not at the click.
void MissionLeagueActivationPopupController::OnClose() {
  if (!_flow) return;
  if (_openEvent && _data) {
    _flow->ChangeState(_data->EventState());
  } else {
    _flow->ChangeState(MissionLeagueMapState::Default);
  }
}

// ---- info

void MissionLeagueInfoPopupController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

void SquidGameInfoPopupController::Inject(di::Injector& in) {
  MissionLeagueInfoPopupController::Inject(in);
  InjectScreenData<SquidGameScreenData>(in, _data);
}

void NewSquidGameInfoPopupController::Inject(di::Injector& in) {
  MissionLeagueInfoPopupController::Inject(in);
  InjectScreenData<NewSquidGameScreenData>(in, _data);
}

void MissionLeagueInfoPopupController::Start() {
  if (_uiEventManager) _uiEventManager->SetButtonListener(videoButton, [this] { OnVideoButtonClicked(); });
  if (!_data) return;
  const auto* strings = _data->Strings();
  if (_data->Generation() == MissionLeagueGeneration::Second) {
    if (titleText) titleText->SetText(_data->Title());
  } else {
    if (subtitleText) subtitleText->SetText(text::Format(MissionLeagueText(strings, subtitleString), _data->DefinitePrize()));
    if (listTitleText) {
      // The week number is on the first generation's data type only, hence the cast; other data
      // shows week 0.
      const auto* first = dynamic_cast<const SquidGameScreenData*>(_data);
      listTitleText->SetText(text::Format(MissionLeagueText(strings, listTitleString), first ? first->WeekNumber() : 0));
    }
    SetPrizeImages(*_data, true, firstRewardImage, secondRewardImage, thirdRewardImage);
  }
}

void MissionLeagueInfoPopupController::OnVideoButtonClicked() {
  if (!_data) return;
  // The address is read at the click, so it is the current one, and a refused address makes the
  // click do nothing.
  const std::string url = _data->VideoUrl();
  if (IsOpenableVideoUrl(url)) device::Application::OpenURL(url);
}

void MissionLeagueInfoPopupController::OnClose() {
  // The action is moved to a local and the member cleared before the call, so a second close, even
  // one made from inside the action, finds nothing to run. Setting null is needed because a
  // moved-from std::function has no specified content.
  if (auto onClose = std::move(_onClose)) {
    _onClose = nullptr;
    onClose();
  }
}

}  // namespace tilvane::live_events
