/*
 * Decides once, in Awake, whether the winners are shown, and fills the widgets straight away if
 * so. The result stays in _shouldShowWinners for IsShowingWinners, so winners that arrive later do
 * not change a screen that is already up.
 */
#include "app/states/WinnersNamesLoadingController.h"

#include "app/services/CoreMetaData.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/MedalRaceWinners.h"
#include "app/services/Utils.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"

namespace tilvane::app {

void WinnersNamesLoadingController::Inject(di::Injector& in) {
  in.Optional(_medalRaceManager)(_coreMetaData)(_coroutineHandler);
}

void WinnersNamesLoadingController::Awake() {
  // The order matters: a null manager ends the test before it is called, and the level context is
  // read only when there are winners.
  _shouldShowWinners = _medalRaceManager != nullptr && _medalRaceManager->HasGotWinners() &&
                       _coreMetaData->CoreLevelContext == CoreLevelContext::MedalRace;
  // Hidden first, so that the early return leaves it hidden whatever state the template gave it.
  if (winnersContainer != nullptr) winnersContainer->SetActive(false);
  if (!_shouldShowWinners) return;
  if (winnersContainer != nullptr) winnersContainer->SetActive(true);
  FillWinners();
}

// Needs a non-null _medalRaceManager; Awake calls it only after testing that.
void WinnersNamesLoadingController::FillWinners() {
  const WinnersNames& winners = _medalRaceManager->GetWinnersNames();
  gui::Text* const texts[] = {firstWinnerText, secondWinnerText, thirdWinnerText};
  for (std::size_t place = 0; place < 3; ++place) {
    // With two names recorded, place 2 is past the end and gets an empty string.
    SetText(texts[place], place < winners.winnersNames.size() ? winners.winnersNames[place] : std::string());
  }
  SetText(medalRaceTitleText, text::Format(loadingMedalRaceTitleLocalizedString, winners.lastEventName));
  SetPrizeImage(firstWinnerImage, winners.firstPrizeId);
  SetPrizeImage(secondWinnerImage, winners.secondPrizeId);
  SetPrizeImage(thirdWinnerImage, winners.thirdPrizeId);
}

void WinnersNamesLoadingController::SetText(gui::Text* text, std::string value) {
  if (text == nullptr) return;
  Utils::SetRTLMPText(*_coroutineHandler, *text, std::move(value));
}

void WinnersNamesLoadingController::SetPrizeImage(gui::Image* image, const std::string& prizeId) {
  if (image == nullptr) return;
  // An empty id skips the lookup and counts as no reward.
  const MedalRaceLeaderboardReward* reward = prizeId.empty() ? nullptr : _medalRaceManager->GetRewardWithId(prizeId);
  // A reward that names no picture hides the image too.
  image->gameObject().SetActive(reward != nullptr && !reward->loadingPrizeImage.empty());
  if (reward != nullptr) image->sprite = reward->loadingPrizeImage;
}

}  // namespace tilvane::app
