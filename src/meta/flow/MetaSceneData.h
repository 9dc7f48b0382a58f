// The map scene's shared flags and events. Made new with every visit of the map, so each flag starts false
// again; what must outlive a level lives in the application's CoreMetaData instead.
//
// While a map tutorial runs (IsInTutorial) the popup queue holds back automatic popups, no automatic action
// starts and the Default state looks for nothing to show.
#pragma once
#include "platform/core/Event.h"
#include "platform/di/Interfaces.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/kit/IMapTutorialState.h"

namespace tilvane::meta {

class MetaSceneData final : public ui::IMapTutorialState {
 public:
  // The popups of the map ask it whether a tutorial holds the map.
  using Interfaces = di::Interfaces<ui::IMapTutorialState>;

  bool IsInTutorial() const override { return _isInTutorial; }
  void SetIsInTutorial(bool value) { _isInTutorial = value; }

  // Tutorial bookkeeping.
  bool ShouldShowPlayButtonTutorial = false;
  bool ShouldShowTaskListButtonTutorial = false;
  bool IsInitialTutorialsChecked = false;
  // Shared by the object-variations popup and the object transformation.
  bool ShouldGoToVariationIndexMode = false;

  // Once per visit of the map.
  bool IsRainbowAdPopupShown = false;
  bool IsTaskListShownOnEnteringMeta = false;
  bool IsCatSagaShown = false;
  bool IsDecorativeItemsOfferShown = false;
  bool IsLuckyWheelTutorialShown = false;
  bool IsNLPopupShown = false;
  bool IsRocketCannonPopupShown = false;
  bool IsDoubleCoinShown = false;
  bool IsJoinTeamShown = false;
  bool IsTeamsTournamentActivationPopupShown = false;
  bool IsTeamsTournamentJoinPopupShown = false;
  bool IsSquidGameShown = false;
  bool IsNewSquidGameShown = false;
  bool IsLuckyBetPopupShown = false;
  bool IsMedalRaceHintShown = false;
  bool IsTeamChestMainPopupShown = false;

  // The next rocket-cannon popup opens the pre-level popup from its play button.
  bool RocketCannonOpenPreLevelOnClick = false;

  // Followed and set by the lucky-wheel button and popup.
  rx::ReactiveProperty<bool> IsLuckyWheelFree{false};

  // Whether the heads-up display's side icons are slid out; the display keeps it.
  bool AreHudIconsOut = false;

  core::Event<> OnObjectVariationPopupShown;
  core::Event<> OnTaskListUpdated;
  core::Event<> OnIconsSlideIn;
  core::Event<> OnIconsSlideOut;

  void FireOnObjectVariationPopupShown() { OnObjectVariationPopupShown.Invoke(); }
  void InvokeOnTaskListEntitiesUpdated() { OnTaskListUpdated.Invoke(); }
  void InvokeOnIconsSlideIn() { OnIconsSlideIn.Invoke(); }
  void InvokeOnIconsSlideOut() { OnIconsSlideOut.Invoke(); }

 private:
  bool _isInTutorial = false;
};

}  // namespace tilvane::meta
