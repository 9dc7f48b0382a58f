// What the level side tells the map side and back, for one run of the application (never saved).
#pragma once
#include <optional>
#include <set>
#include <string>
#include <typeindex>

#include "app/config/CoreLevelContext.h"
#include "app/services/SharedEvent.h"
#include "platform/core/Random.h"

namespace tilvane::economy {
enum class OfferType : int;
}

namespace tilvane::app {

class CoreMetaData {
 public:
  bool ShowLivesPopup = false;
  bool ShowNLTicketsPopup = false;
  bool HasWonLastLevel = false;
  bool IsFashionOfferShown = false;
  bool IsMedalRaceActivationPopupShown = false;
  bool IsReferralRequestPopupShown = false;
  std::set<std::type_index> ShownPopups;       // popup-handler classes shown in this run
  std::set<std::type_index> ShownActions;      // automatic-action handler classes run in this run
  std::set<std::type_index> ActionSessionLimitLifts;
  std::set<economy::OfferType> OfferPopupSessionLimitLifts;
  bool IsShowingLoadingSplash = false;
  SharedEvent<> OnShowingLoadingSplashFinished;
  app::CoreLevelContext CoreLevelContext = app::CoreLevelContext::Main;
  bool GoStraightToMedalRacePopup = false;
  int SelectedBoosterCoefficient = 1;
  int SelectedBoosterCoinPrice = 0;
  // The level last started and the shared generator as it was when the level was dealt: the same level started
  // again (a retry after a loss) is dealt the same board.
  struct LevelStart {
    app::CoreLevelContext context = app::CoreLevelContext::Main;
    int levelNumber = 0;
    core::RandomGenerator dealer;
  };
  std::optional<LevelStart> LastLevelStart;
  // What the map says to the player when it is next idle (a level that could not be played says why); the
  // map clears it once shown.
  std::string MapMessage;

  void OnOnShowingLoadingSplashFinished() { OnShowingLoadingSplashFinished.Invoke(); }
};

}  // namespace tilvane::app
