// What the wardrobe's popups ask of the map: the story's day, the wardrobe tutorial and the season pass popup.
#pragma once
#include "platform/di/IInjectable.h"
#include "side_games/fashion/WardrobePopupController.h"

namespace tilvane::meta {

class DayManager;
class PopupManager;
class TutorialManager;

class WardrobeMapHooks final : public side_games::IWardrobeMapHooks {
 public:
  void Inject(di::Injector& in);

  int CurrentDayNumber() const override;
  void StartWardrobeTutorial() override;
  void OpenSeasonPassPopup() override;

 private:
  DayManager* _dayManager = nullptr;
  TutorialManager* _tutorialManager = nullptr;
  PopupManager* _popupManager = nullptr;
};

}  // namespace tilvane::meta
