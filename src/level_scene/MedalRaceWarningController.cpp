/*
 * Chooses the medal pair and text of the card from the losses saved for the medal race context.
 * Counts of 0 to 2 fill the card; any other count reports the card as closed and destroys it.
 */
#include "level_scene/MedalRaceWarningController.h"

#include "level_scene/WarningSystemManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "storage/DDAData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::level {

void MedalRaceWarningController::Inject(di::Injector& in) {
  BaseWarningController::Inject(in);
  in(_playerPrefsManager);
}

void MedalRaceWarningController::SetupWarning() {
  const int losses =
      _playerPrefsManager->DDAData->GetDDaContextData(app::CoreLevelContext::MedalRace).loseCountInCurrentLevel;
  if (losses < 0 || losses > 2) {
    // Nothing to warn of: the sequence must not wait for a card that is gone.
    if (_warningSystemManager != nullptr) _warningSystemManager->OnWarningClosed(this);
    engine::Destroy(gameObject());
    return;
  }
  const std::string* texts[] = {&firstToSecondText, &secondToThirdText, &thirdToForthText};
  // The loss count is the index of the current medal. One loss shows sprites 1 and 2 with
  // secondToThirdText; two losses reach sprite 3, the last of the four.
  const auto medal = static_cast<std::size_t>(losses);
  if (topMedalImage != nullptr) topMedalImage->sprite = medalSprites[medal];
  if (bottomMedalImage != nullptr) bottomMedalImage->sprite = medalSprites[medal + 1];
  if (descriptionText != nullptr) descriptionText->SetText(*texts[medal]);
}

}  // namespace tilvane::level
