/*
 * Turns questions and start requests from the map and the feature popups into runs of single
 * tutorials. Initialize first applies the developer switch and checks the authored texts, so bad
 * records stop the scene's setup instead of surfacing in the middle of a tutorial. After that a
 * query asks the tutorial for its condition, and a start records the tutorial and its name before
 * handing control to it. The record stays until FinishTutorial clears it, and the End methods and
 * the fashion game's mini tutorial consult it or the scene's flag before acting. Nothing is
 * queued: a later start simply replaces the recorded tutorial.
 */
#include "meta/flow/TutorialManager.h"

#include "app/config/KnightRaceConfig.h"
#include "app/config/MedalRaceConfig.h"
#include "app/config/NewSquidGameConfig.h"
#include "app/config/SquidGameConfig.h"
#include "app/config/LocalizationEntry.h"
#include "app/config/MapObjectsContainer.h"
#include "app/config/Settings.h"
#include "app/config/SpaceRaceConfig.h"
#include "app/text/StringDatabase.h"
#include "meta/flow/TutorialConfigsCheck.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/flow/CatEventTutorial.h"
#include "meta/flow/DoTaskButtonTutorial.h"
#include "meta/flow/ClanTournamentTutorial.h"
#include "meta/flow/LeagueTutorials.h"
#include "meta/flow/PrizeInBoxTutorial.h"
#include "meta/flow/PassTutorials.h"
#include "meta/flow/Level1Tutorial.h"
#include "meta/flow/Level2Tutorial.h"
#include "meta/flow/MapsPart1Tutorial.h"
#include "meta/flow/MapsPart2Tutorial.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/ObjectVariationTutorial.h"
#include "meta/flow/PlayButtonTutorial.h"
#include "meta/flow/PowerupTutorialLevel7.h"
#include "meta/flow/EventTutorials.h"
#include "meta/flow/RaceTutorials.h"
#include "meta/flow/ReferralTutorials.h"
#include "meta/flow/TaskListButtonTutorial.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {

// The scene data and the tutorials are required, and the methods below use them without null
// tests.
void TutorialManager::Inject(di::Injector& in) {
  in(metaSceneData)(playerPrefsManager)(level1Tutorial)(level2Tutorial)(doTaskButtonTutorial)(objectVariationTutorial)(
      mapsPart1Tutorial)(mapsPart2Tutorial)(playButtonTutorial)(taskListButtonTutorial)(bombBlasterTutorial)(
      rainbowTutorial)(doubleRocketTutorial)(catEventTutorial)(parrotEventTutorial)(seasonPassTutorialPartOne)(
      seasonPassTutorialPartTwo)(rewardPassTutorialPartOne)(rewardPassTutorialPartTwo)(nlTutorial)(squidGameTutorial)(
      newSquidGameTutorial)(medalRaceTutorial)(luckyWheelTutorial)(fashionGameMetaTutorial)(referralTutorial)(
      teamsTournamentTutorial)(knightRaceTutorial)(referralMetaTutorial)(prizeInBoxTutorial)(wardrobeTutorial)(
      wardrobePreActivationTutorial)(instantShowDownTutorial)(powerUpTutorialLevel7)(spaceRaceTutorial)(lavaQuestTutorial);
  // These may be absent, so they keep their null default and each is tested before use: the
  // configs and the map manager in Initialize, the state manager in ResumeIdleMap. A new use needs
  // the same test.
  in.Optional(_tutorialConfigs).Optional(_stringDatabase).Optional(_mapManager).Optional(_knightRaceConfig).Optional(
      _spaceRaceConfig).Optional(_medalRaceConfig).Optional(_squidGameConfig).Optional(_newSquidGameConfig).Optional(_metaGameStateManager);
}

void TutorialManager::Initialize() {
  // Read ahead of the early returns below, so the switch works even when the records or the
  // strings are not bound. The setting can only turn the intro off: with it missing or false,
  // OffersIntroBeforeFirstLevel keeps the value it already has.
  if (app::Settings::GetBool("developer", "skipIntroBeforeFirstLevel", "TILVANE_SKIP_INTRO").value_or(false))
    OffersIntroBeforeFirstLevel = false;
  // The shared check needs all three: the records, the strings to look their texts up in and the
  // maps to bound the map index. With one missing, the event records further down go unchecked
  // too.
  if (_tutorialConfigs == nullptr || _stringDatabase == nullptr || _mapManager == nullptr) return;
  const app::MapCohort* cohort = _mapManager->GetMapCohort();
  // Without a cohort there is no map count to check against, so all the checks are left out rather
  // than run with a count of zero.
  if (cohort == nullptr) return;
  // One lookup serves every check below, so the texts of all the records must be entries of the
  // same "Tutorials" table, those of the events included.
  const auto hasText = [this](const app::TableEntryReference& entry) {
    return _stringDatabase->GetLocalizedString("Tutorials", entry).has_value();
  };
  // A fault throws std::invalid_argument out of Initialize, so the event records after this call
  // are not looked at until the shared ones hold. The count is that of the player's own cohort: a
  // cohort of three maps passes 3.
  CheckTutorialConfigs(*_tutorialConfigs, hasText, static_cast<int>(cohort->maps.size()));
  // An event whose config is not bound is skipped on its own and does not keep the others from
  // being checked. The path passed along is only the name a fault is reported under; the record
  // itself is already loaded.
  if (_knightRaceConfig != nullptr)
    CheckRaceTutorialConfig("assets/config/app/KnightRaceConfig.json", _knightRaceConfig->tutorialConfig, hasText);
  if (_spaceRaceConfig != nullptr)
    CheckRaceTutorialConfig("assets/config/app/SpaceRaceConfig.json", _spaceRaceConfig->tutorialConfig, hasText);
  if (_medalRaceConfig != nullptr) {
    const app::MedalRaceTutorialConfig& medal = _medalRaceConfig->tutorialConfig;
    // Each pair joins the path of a field in the JSON file with the address of the text read from
    // it. The path is plain text that the compiler does not tie to the member, so renaming or
    // adding a step means changing both halves here.
    CheckTutorialTexts("assets/config/app/MedalRaceConfig.json",
                       {{"tutorialConfig.step1.text", &medal.step1.text}, {"tutorialConfig.step2.text", &medal.step2.text},
                        {"tutorialConfig.step3.text", &medal.step3.text}, {"tutorialConfig.step4.text", &medal.step4.text},
                        {"tutorialConfig.step5.text", &medal.step5.text}},
                       hasText);
  }
  if (_squidGameConfig != nullptr) {
    const app::SquidGameTutorialConfig& squid = _squidGameConfig->squidGameTutorialConfig;
    CheckTutorialTexts("assets/config/app/SquidGameConfig.json",
                       {{"squidGameTutorialConfig.step1.text", &squid.step1.text},
                        {"squidGameTutorialConfig.step2.text", &squid.step2.text},
                        {"squidGameTutorialConfig.step3.text", &squid.step3.text},
                        {"squidGameTutorialConfig.step4.text", &squid.step4.text},
                        {"squidGameTutorialConfig.step5.text", &squid.step5.text}},
                       hasText);
  }
  // This record differs in shape from the older squid game's: the icon step's text is a direct
  // member, not one inside a step, and there is a half step between the fourth and the fifth.
  if (_newSquidGameConfig != nullptr) {
    const app::NewSquidGameTutorialConfig& squid = _newSquidGameConfig->tutorialConfig;
    CheckTutorialTexts("assets/config/app/NewSquidGameConfig.json",
                       {{"tutorialConfig.iconStepText", &squid.iconStepText},
                        {"tutorialConfig.step1.text", &squid.step1.text},
                        {"tutorialConfig.step2.text", &squid.step2.text},
                        {"tutorialConfig.step4.text", &squid.step4.text},
                        {"tutorialConfig.step4Half.text", &squid.step4Half.text},
                        {"tutorialConfig.step5.text", &squid.step5.text},
                        {"tutorialConfig.step6.text", &squid.step6.text}},
                       hasText);
  }
}

// The two kinds of check look at different sets. Suppose only ShouldShowPlayButtonTutorial is set
// on a fresh visit: the first call with false finds nothing in the long list and answers false,
// while the second takes the short branch and answers true.
bool TutorialManager::HasAnyTutorial(bool ignoreInitialTutorialFlag) {
  if (!ignoreInitialTutorialFlag) {
    if (metaSceneData->IsInitialTutorialsChecked) {
      return metaSceneData->ShouldShowPlayButtonTutorial || metaSceneData->ShouldShowTaskListButtonTutorial ||
             mapsPart1Tutorial->HasCondition() || mapsPart2Tutorial->HasCondition();
    }
    // Marked before the running flag is tested, so a first check made during a tutorial answers
    // false and still counts as the visit's first.
    metaSceneData->IsInitialTutorialsChecked = true;
  }
  // Only the full look stops here; the short branch above returns without asking whether a
  // tutorial runs.
  if (metaSceneData->IsInTutorial()) return false;
  // StartTutorial must be able to start whatever is listed here, otherwise a true answer would
  // lead to no tutorial. A map tutorial added to this list needs its branch there as well.
  return HasIntroBeforeFirstLevel() || level2Tutorial->HasCondition() || objectVariationTutorial->HasCondition() ||
         mapsPart1Tutorial->HasCondition() || mapsPart2Tutorial->HasCondition() || referralMetaTutorial->HasCondition() ||
         fashionGameMetaTutorial->HasCondition() || wardrobePreActivationTutorial->HasCondition();
}

// Common path for tutorials that need no views or callbacks from the caller. Flag, pointer and
// name are set before the tutorial gets control, because one that ends within its own
// StartTutorial call would clear them through FinishTutorial, and setting them afterwards would
// leave a finished tutorial recorded as running.
void TutorialManager::Start(flow::tutorials::ITutorial& tutorial, const char* name, bool setsFlag) {
  if (setsFlag) metaSceneData->SetIsInTutorial(true);
  _running = &tutorial;
  _runningName = name;
  tutorial.StartTutorial(nullptr);
}

// The order of the tests is the priority: when the second level's tutorial and the first maps
// tutorial both apply, the first match returns and the other has to wait for a later call. Call it
// only while no tutorial runs, since a match replaces the recorded one and no match lowers the
// flag whoever raised it.
void TutorialManager::StartTutorial() {
  // Raised before the conditions are asked, so they are evaluated with the flag already up. A
  // condition that itself tested the flag would see a tutorial running.
  metaSceneData->SetIsInTutorial(true);
  if (HasIntroBeforeFirstLevel()) return Start(*level1Tutorial, "Level1Tutorial");
  if (level2Tutorial->HasCondition()) return Start(*level2Tutorial, "Level2Tutorial");
  if (objectVariationTutorial->HasCondition()) return Start(*objectVariationTutorial, "ObjectVariationTutorial");
  if (mapsPart1Tutorial->HasCondition()) return Start(*mapsPart1Tutorial, "MapsPart1Tutorial");
  if (mapsPart2Tutorial->HasCondition()) return Start(*mapsPart2Tutorial, "MapsPart2Tutorial");
  // These two are requested through flags in the scene data and not by a condition of their own.
  // With both set, the play button comes first.
  if (metaSceneData->ShouldShowPlayButtonTutorial) return Start(*playButtonTutorial, "PlayButtonTutorial");
  if (metaSceneData->ShouldShowTaskListButtonTutorial) return Start(*taskListButtonTutorial, "TaskListButtonTutorial");
  if (fashionGameMetaTutorial->HasCondition()) return StartFashionGameMetaTutorial();
  if (referralMetaTutorial->HasCondition()) return StartReferralMetaTutorial();
  if (wardrobePreActivationTutorial->HasCondition())
    return Start(*wardrobePreActivationTutorial, "WardrobePreActivationTutorial");
  // Reached only when nothing matched. Without it the flag raised at the top would stay up with no
  // tutorial left to end it.
  metaSceneData->SetIsInTutorial(false);
}

// Shared by HasAnyTutorial and StartTutorial so that both honour the switch. If only the query
// did, the start could still pick the intro ahead of the tutorial that was found.
bool TutorialManager::HasIntroBeforeFirstLevel() { return OffersIntroBeforeFirstLevel && level1Tutorial->HasCondition(); }

// Clears the record whichever tutorial was running, including those that never raised the flag.
// With _running null, a late EndReferralTutorial or EndTeamsTournamentTutorial does nothing. It
// does not move the map on; that is ResumeIdleMap's part.
void TutorialManager::FinishTutorial() {
  metaSceneData->SetIsInTutorial(false);
  _running = nullptr;
  _runningName.clear();
}

// Answers from the scene's flag and not from _running. The two can differ: a tutorial that leaves
// the flag alone is recorded as running while this may still be false.
bool TutorialManager::IsInTutorial() const { return metaSceneData->IsInTutorial(); }

bool TutorialManager::HasDoTaskButtonTutorial() { return doTaskButtonTutorial->HasCondition(); }
void TutorialManager::StartDoTaskButtonTutorial() { Start(*doTaskButtonTutorial, "DoTaskButtonTutorial"); }
bool TutorialManager::HasCatEventTutorial() { return catEventTutorial->HasCondition(); }
// Written out instead of going through Start because this tutorial takes its own arguments. The
// starts below that pass views or callbacks keep the same order: record first, then hand over.
void TutorialManager::StartCatEventTutorial(anim::SkeletonAnimation& spine, gui::RectTransform& flowers,
                                            std::function<void()> onComplete) {
  metaSceneData->SetIsInTutorial(true);
  _running = catEventTutorial;
  _runningName = "CatEventTutorial";
  catEventTutorial->StartTutorial(spine, flowers, std::move(onComplete));
}
// The flag is tested first, so the tutorial's condition is not even asked while another one runs.
// The other feature queries here ask the condition alone and leave that test to their callers.
bool TutorialManager::HasParrotEventTutorial() { return !metaSceneData->IsInTutorial() && parrotEventTutorial->HasCondition(); }
void TutorialManager::StartParrotEventTutorial(live_events::RopeController& rope, gui::Button& parrotButton) {
  metaSceneData->SetIsInTutorial(true);
  _running = parrotEventTutorial;
  _runningName = "ParrotEventTutorial";
  parrotEventTutorial->StartTutorial(rope, parrotButton);
}
bool TutorialManager::HasSeasonPassTutorialPartOne() { return seasonPassTutorialPartOne->HasCondition(); }
bool TutorialManager::HasSeasonPassTutorialPartTwo() { return seasonPassTutorialPartTwo->HasCondition(); }
bool TutorialManager::HasRewardPassTutorialPartOne() { return rewardPassTutorialPartOne->HasCondition(); }
bool TutorialManager::HasRewardPassTutorialPartTwo() { return rewardPassTutorialPartTwo->HasCondition(); }
// The two switches pick one of four tutorials: rewardPass true with partTwo false gives the reward
// pass's part one. The name is chosen apart from the pointer, so a change to one choice must be
// made in the other too. The branches call the concrete types because the popup and the callback
// are not part of the call Start makes through ITutorial.
void TutorialManager::StartPassTutorial(bool rewardPass, bool partTwo, live_events::BaseSeasonPassPopupController& popup,
                                        std::function<void()> onComplete) {
  metaSceneData->SetIsInTutorial(true);
  _runningName = rewardPass ? (partTwo ? "RewardPassTutorialPartTwo" : "RewardPassTutorialPartOne")
                            : (partTwo ? "SeasonPassTutorialPartTwo" : "SeasonPassTutorialPartOne");
  if (rewardPass) {
    if (partTwo) {
      _running = rewardPassTutorialPartTwo;
      rewardPassTutorialPartTwo->StartTutorial(popup, std::move(onComplete));
    } else {
      _running = rewardPassTutorialPartOne;
      rewardPassTutorialPartOne->StartTutorial(popup, std::move(onComplete));
    }
  } else if (partTwo) {
    _running = seasonPassTutorialPartTwo;
    seasonPassTutorialPartTwo->StartTutorial(popup, std::move(onComplete));
  } else {
    _running = seasonPassTutorialPartOne;
    seasonPassTutorialPartOne->StartTutorial(popup, std::move(onComplete));
  }
}
bool TutorialManager::IsSeasonPassTutorialPartOneStarted() const {
  return seasonPassTutorialPartOne->IsSeasonPassTutorialPartOneStarted;
}
// Sets flag, pointer and name again as a fresh start does, so the second half is recorded as a run
// whether or not they were cleared while the popup was away. Only the last call differs,
// continuing the tutorial instead of starting it over.
void TutorialManager::ContinueSeasonPassTutorialPartOne(live_events::BaseSeasonPassPopupController& popup,
                                                        std::function<void()> onComplete) {
  metaSceneData->SetIsInTutorial(true);
  _running = seasonPassTutorialPartOne;
  _runningName = "SeasonPassTutorialPartOne";
  seasonPassTutorialPartOne->ContinueTutorial(popup, std::move(onComplete));
}
bool TutorialManager::HasLuckyWheelTutorial() { return luckyWheelTutorial->HasCondition(); }
void TutorialManager::StartLuckyWheelTutorial(live_events::LuckyWheelPopUpController& popup) {
  metaSceneData->SetIsInTutorial(true);
  _running = luckyWheelTutorial;
  _runningName = "LuckyWheelTutorial";
  luckyWheelTutorial->StartTutorial(popup);
}
bool TutorialManager::HasTeamsTournamentTutorial() { return teamsTournamentTutorial->HasCondition(); }
void TutorialManager::StartTeamsTournamentTutorial(engine::Transform& crownsContainer, engine::Transform& topTeamsTransforms,
                                                   std::function<void()> changeTabAction,
                                                   engine::Transform& myTeamsTransforms, engine::Transform& mainPopup,
                                                   std::function<void()> openInfoPopup, engine::Transform& infoButtonRect) {
  metaSceneData->SetIsInTutorial(true);
  // EndTeamsTournamentTutorial compares against this pointer, so without it closing the popup
  // early would not end the tutorial.
  _running = teamsTournamentTutorial;
  _runningName = "TeamsTournamentTutorial";
  teamsTournamentTutorial->StartTutorial(crownsContainer, topTeamsTransforms, std::move(changeTabAction), myTeamsTransforms,
                                         mainPopup, std::move(openInfoPopup), infoButtonRect);
}
bool TutorialManager::HasKnightRaceTutorial() { return knightRaceTutorial->HasCondition(); }
// Records the run but not the flag, so RunningTutorial and its name report it, while code that
// tests the flag, such as ResumeIdleMap or the full look of HasAnyTutorial, does not count it.
void TutorialManager::StartKnightRaceTutorial(gui::RectTransform& popupTransform, gui::RectTransform& infoButtonRect,
                                              std::function<void()> step2EndAction) {
  _running = knightRaceTutorial;
  _runningName = "KnightRaceTutorial";
  knightRaceTutorial->StartTutorial(popupTransform, infoButtonRect, std::move(step2EndAction));
}
bool TutorialManager::HasSpaceRaceTutorial() { return spaceRaceTutorial->HasCondition(); }
void TutorialManager::StartSpaceRaceTutorial(gui::RectTransform& popupTransform, gui::RectTransform& infoButtonRect,
                                             std::function<void()> step2EndAction) {
  _running = spaceRaceTutorial;
  _runningName = "SpaceRaceTutorial";
  spaceRaceTutorial->StartTutorial(popupTransform, infoButtonRect, std::move(step2EndAction));
}
bool TutorialManager::HasLavaQuestTutorial() { return lavaQuestTutorial->HasCondition(); }
// Like the two races above, it is known only by its pointer and name.
void TutorialManager::StartLavaQuestTutorial(gui::RectTransform& infoButtonRect, std::function<void()> openInfoPopup) {
  _running = lavaQuestTutorial;
  _runningName = "LavaQuestTutorial";
  lavaQuestTutorial->StartTutorial(infoButtonRect, std::move(openInfoPopup));
}
bool TutorialManager::HasNLTutorial() { return nlTutorial->HasCondition(); }
void TutorialManager::StartNLTutorial(gui::RectTransform& recordsContainer, live_events::LeaderboardRecordController& firstRecord,
                                      gui::RectTransform& ticketBar, gui::Button& playButton, engine::GameObject* /*character*/) {
  metaSceneData->SetIsInTutorial(true);
  _running = nlTutorial;
  _runningName = "NLTutorial";
  nlTutorial->StartTutorial(recordsContainer, firstRecord, ticketBar, playButton);
}
bool TutorialManager::HasSquidGameTutorial() { return squidGameTutorial->HasCondition(); }
void TutorialManager::StartSquidGameTutorial(live_events::MissionLeaguePopupController& popup,
                                             std::function<void()> onOtherTabButtonClicked,
                                             std::function<void()> onTutorialFinished) {
  metaSceneData->SetIsInTutorial(true);
  _running = squidGameTutorial;
  _runningName = "SquidGameTutorial";
  squidGameTutorial->StartTutorial(popup, std::move(onOtherTabButtonClicked), std::move(onTutorialFinished));
}
bool TutorialManager::HasNewSquidGameIconTutorial() { return newSquidGameTutorial->HasIconCondition(); }
// The icon step and the popup's tutorial are two entries into one object and share one name, so
// RunningTutorialName does not tell them apart.
void TutorialManager::StartNewSquidGameIconTutorial() {
  metaSceneData->SetIsInTutorial(true);
  _running = newSquidGameTutorial;
  _runningName = "NewSquidGameTutorial";
  newSquidGameTutorial->StartIconTutorial();
}
bool TutorialManager::HasNewSquidGameTutorial() { return newSquidGameTutorial->HasCondition(); }
void TutorialManager::StartNewSquidGameTutorial(live_events::MissionLeaguePopupController& popup,
                                                std::function<void()> onOtherTabButtonClicked,
                                                std::function<void()> onTutorialFinished) {
  metaSceneData->SetIsInTutorial(true);
  _running = newSquidGameTutorial;
  _runningName = "NewSquidGameTutorial";
  newSquidGameTutorial->StartTutorial(popup, std::move(onOtherTabButtonClicked), std::move(onTutorialFinished));
}
bool TutorialManager::HasMedalRaceTutorial() { return medalRaceTutorial->HasCondition(); }
// The play button comes as a pointer and is passed on untested, so a null one reaches the tutorial
// as it is.
void TutorialManager::StartMedalRaceTutorial(std::function<void()> playButtonAction, gui::RectTransform* playButton) {
  metaSceneData->SetIsInTutorial(true);
  _running = medalRaceTutorial;
  _runningName = "MedalRaceTutorial";
  medalRaceTutorial->StartTutorial(std::move(playButtonAction), playButton);
}
bool TutorialManager::HasReferralTutorial() { return referralTutorial->HasCondition(); }
void TutorialManager::StartReferralTutorial() { Start(*referralTutorial, "ReferralTutorial"); }
void TutorialManager::EndReferralTutorial() {
  // The comparison makes this harmless to call whenever the screen closes: with no tutorial
  // running, or a different one, nothing happens. The record is not cleared here, so that is left
  // to the tutorial's own ending.
  if (_running == referralTutorial) referralTutorial->EndUnfinished();
}
void TutorialManager::EndTeamsTournamentTutorial() {
  if (_running == teamsTournamentTutorial) teamsTournamentTutorial->EndUnfinished();
}
bool TutorialManager::HasPrizeInBoxTutorial() { return prizeInBoxTutorial->HasCondition(); }
void TutorialManager::StartPrizeInBoxTutorial() { Start(*prizeInBoxTutorial, "PrizeInBoxTutorial"); }
bool TutorialManager::HasJesterTutorial() { return prizeInBoxTutorial->HasJesterCondition(); }
// The prize-in-box tutorial serves three starts, this one, the new stage's and its own, all
// recorded under the same name. Each has a separate condition, so pair a start with its own query.
void TutorialManager::StartJesterTutorial() {
  metaSceneData->SetIsInTutorial(true);
  _running = prizeInBoxTutorial;
  _runningName = "PrizeInBoxTutorial";
  prizeInBoxTutorial->StartJesterTutorial();
}
bool TutorialManager::HasNewStageTutorial() { return prizeInBoxTutorial->HasNewStageCondition(); }
void TutorialManager::StartNewStageTutorial() {
  metaSceneData->SetIsInTutorial(true);
  _running = prizeInBoxTutorial;
  _runningName = "PrizeInBoxTutorial";
  prizeInBoxTutorial->StartNewStageTutorial();
}
bool TutorialManager::HasInstantShowDownTutorial() { return instantShowDownTutorial->HasCondition(); }
void TutorialManager::StartInstantShowDownTutorial(gui::Button* startButton, std::function<void()> startMatch) {
  metaSceneData->SetIsInTutorial(true);
  _running = instantShowDownTutorial;
  _runningName = "InstantShowDownTutorial";
  instantShowDownTutorial->StartTutorial(startButton, std::move(startMatch));
}
bool TutorialManager::HasFashionGameMetaTutorial() { return fashionGameMetaTutorial->HasCondition(); }
void TutorialManager::StartFashionGameMetaTutorial() { Start(*fashionGameMetaTutorial, "FashionGameMetaTutorial"); }
void TutorialManager::StartFashionGameMetaMiniTutorial() {
  // The other starts have no such test and rely on the caller having asked first.
  if (metaSceneData->IsInTutorial()) {
    // The flag can be up with no name recorded, as when it was raised outside these starts, and
    // the message then falls back to "a tutorial". With the second level's tutorial running it
    // names Level2Tutorial.
    core::Log::Warning("[TutorialManager]: the fashion game's mini tutorial is left out, " +
                       (_runningName.empty() ? std::string("a tutorial") : _runningName) + " holds the map");
    return;
  }
  metaSceneData->SetIsInTutorial(true);
  _running = fashionGameMetaTutorial;
  _runningName = "FashionGameMetaTutorial";
  fashionGameMetaTutorial->StartMiniTutorial();
}
void TutorialManager::ResumeIdleMap() {
  // Call this after FinishTutorial: with the flag still up it returns without doing anything.
  if (metaSceneData->IsInTutorial() || _metaGameStateManager == nullptr) return;
  // Both states must be Default. If the current one is Default but the next is another, a change
  // is already on its way, and asking for Default again would interfere with it. Only a map that
  // is truly at rest enters Default anew.
  if (_metaGameStateManager->CurrentState() == MetaSceneState::Default &&
      _metaGameStateManager->NextState() == MetaSceneState::Default)
    _metaGameStateManager->ChangeState(MetaSceneState::Default);
}
// This one and the wardrobe's start have no public query here. The referral condition is tested
// inside HasAnyTutorial and StartTutorial, while the wardrobe's start runs unconditionally, so its
// caller decides when it applies.
void TutorialManager::StartReferralMetaTutorial() { Start(*referralMetaTutorial, "ReferralMetaTutorial"); }
void TutorialManager::StartWardrobeTutorial() { Start(*wardrobeTutorial, "WardrobeTutorial"); }

bool TutorialManager::HasPowerUpTutorial() { return powerUpTutorialLevel7->HasCondition(); }

// The class and its recorded name spell "Powerup" while the member and methods spell "PowerUp";
// code that compares RunningTutorialName must use the recorded form.
void TutorialManager::StartPowerUpTutorial(engine::Transform& buttonsContainer, const std::string& animation) {
  metaSceneData->SetIsInTutorial(true);
  _running = powerUpTutorialLevel7;
  _runningName = "PowerupTutorialLevel7";
  powerUpTutorialLevel7->StartTutorial(buttonsContainer, animation);
}

}  // namespace tilvane::meta
