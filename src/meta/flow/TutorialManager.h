// The single entry to the map scene's tutorials. It holds one instance of every tutorial (nothing else does),
// answers whether a tutorial waits for the idle map, starts the map tutorials in a fixed order, and offers one
// query and one start per feature tutorial for the feature's own popup. Its one piece of shared state is the
// scene's running flag, MetaSceneData::IsInTutorial: every start sets it (the knight race, space race and lava
// quest tutorials excepted) and the tutorial's end clears it through FinishTutorial.
//
// Bound with the map scene, so it and its tutorials die with the scene; done flags live in the player data,
// the running flag and IsInitialTutorialsChecked in the scene's data. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct KnightRaceConfig;
struct MedalRaceConfig;
struct NewSquidGameConfig;
struct SquidGameConfig;
struct SpaceRaceConfig;
class StringDatabase;
}
namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}
namespace tilvane::live_events {
class BaseSeasonPassPopupController;
class LeaderboardRecordController;
class LuckyWheelPopUpController;
class RopeController;
class MissionLeaguePopupController;
}
namespace tilvane::gui {
class Button;
class RectTransform;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::meta::flow::tutorials {
class ITutorial;
class Level1Tutorial;
class Level2Tutorial;
class DoTaskButtonTutorial;
class ObjectVariationTutorial;
class MapsPart1Tutorial;
class MapsPart2Tutorial;
class PlayButtonTutorial;
class TaskListButtonTutorial;
class BombBlasterTutorial;
class RainbowTutorial;
class DoubleRocketTutorial;
class CatEventTutorial;
class ParrotEventTutorial;
class SeasonPassTutorialPartOne;
class SeasonPassTutorialPartTwo;
class RewardPassTutorialPartOne;
class RewardPassTutorialPartTwo;
class NLTutorial;
class SquidGameTutorial;
class NewSquidGameTutorial;
class MedalRaceTutorial;
class LuckyWheelTutorial;
class FashionGameMetaTutorial;
class ReferralTutorial;
class TeamsTournamentTutorial;
class KnightRaceTutorial;
class ReferralMetaTutorial;
class PrizeInBoxTutorial;
class WardrobeTutorial;
class WardrobePreActivationTutorial;
class InstantShowDownTutorial;
class SpaceRaceTutorial;
class LavaQuestTutorial;
class PowerupTutorialLevel7;
}

namespace tilvane::meta {

class MetaSceneData;
struct TutorialConfigs;

class MapManager;
class MetaGameStateManager;

class TutorialManager : public di::IInjectable, public di::IInitializable {
 public:
  void Inject(di::Injector& in) override;
  // Checks the authored tutorial records (TutorialConfigsCheck.h) when the map's strings and maps are there.
  void Initialize() override;

  // The automatic path. The first check of a scene visit (`ignoreInitialTutorialFlag` false) looks at every
  // map tutorial and marks the visit checked; later ones only at the play-button and task-list-button flags
  // and the two maps tutorials. With `ignoreInitialTutorialFlag` the mark is neither read nor set.
  [[nodiscard]] bool HasAnyTutorial(bool ignoreInitialTutorialFlag);
  // Starts the first applicable map tutorial; with none the running flag stays clear.
  void StartTutorial();
  void FinishTutorial();
  [[nodiscard]] bool IsInTutorial() const;
  // The tutorial of the current run ("Level2Tutorial"...); empty while none runs.
  [[nodiscard]] const std::string& RunningTutorialName() const { return _runningName; }
  [[nodiscard]] flow::tutorials::ITutorial* RunningTutorial() const { return _running; }
  // Whether the intro before the first level is offered to a new player: always, unless the developer setting
  // "skipIntroBeforeFirstLevel" (or TILVANE_SKIP_INTRO) leaves it out, for scripted runs that start on the map.
  bool OffersIntroBeforeFirstLevel = true;

  // Feature tutorials: each query is the tutorial's condition; each start sets the running flag (unless it
  // says otherwise) and starts the tutorial.
  [[nodiscard]] bool HasDoTaskButtonTutorial();
  void StartDoTaskButtonTutorial();
  [[nodiscard]] bool HasCatEventTutorial();
  void StartCatEventTutorial(anim::SkeletonAnimation& spine, gui::RectTransform& flowers, std::function<void()> onComplete);
  [[nodiscard]] bool HasParrotEventTutorial();  // also false while a tutorial runs
  void StartParrotEventTutorial(live_events::RopeController& rope, gui::Button& parrotButton);
  [[nodiscard]] bool HasSeasonPassTutorialPartOne();
  [[nodiscard]] bool HasSeasonPassTutorialPartTwo();
  [[nodiscard]] bool HasRewardPassTutorialPartOne();
  [[nodiscard]] bool HasRewardPassTutorialPartTwo();
  // The pass popups' tutorials (part one or two of the season pass or the reward pass); `onComplete` runs
  // when the tutorial ends.
  void StartPassTutorial(bool rewardPass, bool partTwo, live_events::BaseSeasonPassPopupController& popup,
                         std::function<void()> onComplete);
  // The season pass's part one left the popup for the map preview and waits for the popup to reopen.
  [[nodiscard]] bool IsSeasonPassTutorialPartOneStarted() const;
  void ContinueSeasonPassTutorialPartOne(live_events::BaseSeasonPassPopupController& popup,
                                         std::function<void()> onComplete);
  [[nodiscard]] bool HasLuckyWheelTutorial();
  void StartLuckyWheelTutorial(live_events::LuckyWheelPopUpController& popup);
  [[nodiscard]] bool HasTeamsTournamentTutorial();
  // The standings popup's tutorial, with the views it points at and the popup's actions it runs.
  void StartTeamsTournamentTutorial(engine::Transform& crownsContainer, engine::Transform& topTeamsTransforms,
                                    std::function<void()> changeTabAction, engine::Transform& myTeamsTransforms,
                                    engine::Transform& mainPopup, std::function<void()> openInfoPopup,
                                    engine::Transform& infoButtonRect);
  [[nodiscard]] bool HasKnightRaceTutorial();
  void StartKnightRaceTutorial(gui::RectTransform& popupTransform, gui::RectTransform& infoButtonRect,
                               std::function<void()> step2EndAction);  // leaves the running flag
  [[nodiscard]] bool HasSpaceRaceTutorial();
  void StartSpaceRaceTutorial(gui::RectTransform& popupTransform, gui::RectTransform& infoButtonRect,
                              std::function<void()> step2EndAction);  // leaves the running flag
  [[nodiscard]] bool HasLavaQuestTutorial();
  void StartLavaQuestTutorial(gui::RectTransform& infoButtonRect,
                              std::function<void()> openInfoPopup);  // leaves the running flag
  [[nodiscard]] bool HasNLTutorial();
  // `character` is the popup's figure; the tutorial does not use it.
  void StartNLTutorial(gui::RectTransform& recordsContainer, live_events::LeaderboardRecordController& firstRecord,
                       gui::RectTransform& ticketBar, gui::Button& playButton, engine::GameObject* character = nullptr);
  [[nodiscard]] bool HasSquidGameTutorial();
  void StartSquidGameTutorial(live_events::MissionLeaguePopupController& popup, std::function<void()> onOtherTabButtonClicked,
                              std::function<void()> onTutorialFinished);
  [[nodiscard]] bool HasNewSquidGameIconTutorial();
  void StartNewSquidGameIconTutorial();
  [[nodiscard]] bool HasNewSquidGameTutorial();
  void StartNewSquidGameTutorial(live_events::MissionLeaguePopupController& popup,
                                 std::function<void()> onOtherTabButtonClicked, std::function<void()> onTutorialFinished);
  [[nodiscard]] bool HasMedalRaceTutorial();
  void StartMedalRaceTutorial(std::function<void()> playButtonAction, gui::RectTransform* playButton);
  [[nodiscard]] bool HasReferralTutorial();
  void StartReferralTutorial();
  // The referral screen closed: its tutorial, when it still runs, ends without its flag.
  void EndReferralTutorial();
  // Ends a running tournament tutorial unsaved: its popup closed before the end.
  void EndTeamsTournamentTutorial();
  [[nodiscard]] bool HasPrizeInBoxTutorial();
  void StartPrizeInBoxTutorial();
  [[nodiscard]] bool HasJesterTutorial();
  void StartJesterTutorial();
  [[nodiscard]] bool HasNewStageTutorial();
  void StartNewStageTutorial();
  [[nodiscard]] bool HasInstantShowDownTutorial();
  void StartInstantShowDownTutorial(gui::Button* startButton, std::function<void()> startMatch);
  [[nodiscard]] bool HasFashionGameMetaTutorial();
  void StartFashionGameMetaTutorial();
  // The fashion game's activation popup closed. While another tutorial holds the map it is not started: it
  // would take the running tutorial's place, and its end would free the map under that tutorial's overlay.
  void StartFashionGameMetaMiniTutorial();
  // A tutorial started outside the automatic path ended with the map still idle in Default: the map skipped
  // its choice while the tutorial held it, so it is made now (queued popups, then an automatic action).
  void ResumeIdleMap();
  void StartReferralMetaTutorial();
  void StartWardrobeTutorial();
  // The power-up tutorial of the pre-level popup, when the map opened it.
  [[nodiscard]] bool HasPowerUpTutorial();
  void StartPowerUpTutorial(engine::Transform& buttonsContainer, const std::string& animation);

 private:
  void Start(flow::tutorials::ITutorial& tutorial, const char* name, bool setsFlag = true);
  [[nodiscard]] bool HasIntroBeforeFirstLevel();

  MetaSceneData* metaSceneData = nullptr;
  storage::PlayerPrefsManager* playerPrefsManager = nullptr;
  flow::tutorials::Level1Tutorial* level1Tutorial = nullptr;
  flow::tutorials::Level2Tutorial* level2Tutorial = nullptr;
  flow::tutorials::DoTaskButtonTutorial* doTaskButtonTutorial = nullptr;
  flow::tutorials::ObjectVariationTutorial* objectVariationTutorial = nullptr;
  flow::tutorials::MapsPart1Tutorial* mapsPart1Tutorial = nullptr;
  flow::tutorials::MapsPart2Tutorial* mapsPart2Tutorial = nullptr;
  flow::tutorials::PlayButtonTutorial* playButtonTutorial = nullptr;
  flow::tutorials::TaskListButtonTutorial* taskListButtonTutorial = nullptr;
  flow::tutorials::BombBlasterTutorial* bombBlasterTutorial = nullptr;
  flow::tutorials::RainbowTutorial* rainbowTutorial = nullptr;
  flow::tutorials::DoubleRocketTutorial* doubleRocketTutorial = nullptr;
  flow::tutorials::CatEventTutorial* catEventTutorial = nullptr;
  flow::tutorials::ParrotEventTutorial* parrotEventTutorial = nullptr;
  flow::tutorials::SeasonPassTutorialPartOne* seasonPassTutorialPartOne = nullptr;
  flow::tutorials::SeasonPassTutorialPartTwo* seasonPassTutorialPartTwo = nullptr;
  flow::tutorials::RewardPassTutorialPartOne* rewardPassTutorialPartOne = nullptr;
  flow::tutorials::RewardPassTutorialPartTwo* rewardPassTutorialPartTwo = nullptr;
  flow::tutorials::NLTutorial* nlTutorial = nullptr;
  flow::tutorials::SquidGameTutorial* squidGameTutorial = nullptr;
  flow::tutorials::NewSquidGameTutorial* newSquidGameTutorial = nullptr;
  flow::tutorials::MedalRaceTutorial* medalRaceTutorial = nullptr;
  flow::tutorials::LuckyWheelTutorial* luckyWheelTutorial = nullptr;
  flow::tutorials::FashionGameMetaTutorial* fashionGameMetaTutorial = nullptr;
  flow::tutorials::ReferralTutorial* referralTutorial = nullptr;
  flow::tutorials::TeamsTournamentTutorial* teamsTournamentTutorial = nullptr;
  flow::tutorials::KnightRaceTutorial* knightRaceTutorial = nullptr;
  flow::tutorials::ReferralMetaTutorial* referralMetaTutorial = nullptr;
  flow::tutorials::PrizeInBoxTutorial* prizeInBoxTutorial = nullptr;
  flow::tutorials::WardrobeTutorial* wardrobeTutorial = nullptr;
  flow::tutorials::WardrobePreActivationTutorial* wardrobePreActivationTutorial = nullptr;
  flow::tutorials::InstantShowDownTutorial* instantShowDownTutorial = nullptr;
  flow::tutorials::PowerupTutorialLevel7* powerUpTutorialLevel7 = nullptr;
  flow::tutorials::SpaceRaceTutorial* spaceRaceTutorial = nullptr;
  flow::tutorials::LavaQuestTutorial* lavaQuestTutorial = nullptr;

  const TutorialConfigs* _tutorialConfigs = nullptr;
  const app::StringDatabase* _stringDatabase = nullptr;
  MapManager* _mapManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  const app::KnightRaceConfig* _knightRaceConfig = nullptr;
  const app::SpaceRaceConfig* _spaceRaceConfig = nullptr;
  const app::MedalRaceConfig* _medalRaceConfig = nullptr;
  const app::SquidGameConfig* _squidGameConfig = nullptr;
  const app::NewSquidGameConfig* _newSquidGameConfig = nullptr;
  flow::tutorials::ITutorial* _running = nullptr;
  std::string _runningName;
};

}  // namespace tilvane::meta
