// The map's popup handlers as a composed map visit binds them: every handler's popup can be shown headless, and
// the rows whose rules, parameters and effects matter show, refuse or close as the catalogue says.
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "MetaSceneVisit.h"
#include "app/config/DesignConfigs.h"
#include "app/config/LettersConfig.h"
#include "app/config/OffersConfig.h"
#include "app/config/TeamsTournamentConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/DateTime.h"
#include "app/services/LogHelper.h"
#include "app/states/GameStateManager.h"
#include "economy/offers/OfferManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "meta/flow/AutomaticActionManager.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/LetterManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/MapAreaManager.h"
#include "meta/map/objects/MapAreasController.h"
#include "platform/engine/Engine.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/NLMetaManager.h"
#include "meta/flow/ObjectVariationPopupHandler.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "app/services/MapData.h"
#include "platform/engine/GameObject.h"
#include "meta/flow/OfferPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/flow/TeamPopupHandlers.h"
#include "platform/di/TypeName.h"
#include "platform/engine/Resources.h"
#include "storage/CoreGameData.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassData.h"
#include "storage/TasksData.h"
#include "storage/RewardData.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/TeamsTournamentData.h"
#include "teams/TeamsTournamentManager.h"
#include "ui/kit/LocalizedLabel.h"

namespace tilvane::meta {
namespace {

std::string ShortName(const std::type_info& type) {
  const std::string name = di::TypeName(type);
  return name.substr(name.rfind(':') + 1);
}

// Collects the error lines written while it lives.
class ErrorLines {
 public:
  ErrorLines() {
    _previous = app::LogHelper::SetSink([this](core::LogLevel level, std::string_view line) {
      if (level == core::LogLevel::Error) lines.emplace_back(line);
    });
  }
  ~ErrorLines() { app::LogHelper::SetSink(_previous); }
  std::vector<std::string> lines;

 private:
  app::LogHelper::Sink _previous;
};

class PopupCatalogueTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    // The wheel's first opening comes by itself with its tutorial, which holds the queue; these cases look at
    // the other popups.
    Prefs().RewardData->SetIsLuckyWheelTutorialDone(true);
  }

  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
  template <class T>
  T& InScene() {
    return scene->Container().Resolve<T>();
  }
  template <class T>
  T& Handler() {
    for (PopupHandler* handler : scene->Container().ResolveAll<PopupHandler>())
      if (auto* found = dynamic_cast<T*>(handler)) return *found;
    throw std::logic_error("no bound " + ShortName(typeid(T)));
  }
  storage::PlayerPrefsManager& Prefs() { return App<storage::PlayerPrefsManager>(); }
  PopupManager& Popups() { return InScene<PopupManager>(); }
  // Enters the map and forgets whatever it chose to show by itself.
  void VisitIdle() {
    Visit();
    harness.RunFor(0.3);
    Popups().ClosePopups(true);
    harness.RunFor(1.0);
  }
  std::string Shown() {
    PopupHandler* current = Popups().GetCurrentPopup();
    return current ? ShortName(typeid(*current)) : "nothing";
  }
  // Returns from a level to the map, as a finished level does.
  void BackFromALevel() {
    root.StateManager().ChangeState(app::GameState::CoreGame, app::CoreLevelContext::Main);
    harness.RunFor(3.0);
    root.StateManager().ChangeState(app::GameState::Map);
    harness.RunFor(3.0);
  }
};

TEST_F(PopupCatalogueTest, EveryHandlersPopupShowsHeadlessAndClosesAgain) {
  // What the handlers that need something to show are given.
  VisitIdle();
  // Nothing shows by itself meanwhile.
  InScene<MetaSceneData>().SetIsInTutorial(true);
  App<economy::OfferManager>().SetActiveOffers({app::OfferType::Special, app::OfferType::Double,
                                                app::OfferType::DecorativeDoubleOffer});
  // The authored letter waits in the inbox from the start.
  InScene<app::LettersConfig>().localLetters.front().minLevel = 0;
  InScene<app::LettersConfig>().localLetters.front().minTaskNumber = std::numeric_limits<int>::min();
  InScene<LetterManager>().ClearClaims();
  // The first area is completed during this visit, so it waits for its popup; the map's own area view,
  // which would queue that popup at once, looks away meanwhile.
  MapAreaManager& areas = InScene<MapAreaManager>();
  areas.Initialize();
  std::vector<MapAreasController*> areaViews = engine::Engine::Current().FindObjectsOfType<MapAreasController>();
  for (MapAreasController* view : areaViews) view->SetEnabled(false);
  Prefs().TasksData->SetLastDoneTaskNumber(InScene<app::MapAreasConfig>().areas.front().completionTaskNumber);
  areas.CheckForAreaUpdates();
  for (MapAreasController* view : areaViews) view->SetEnabled(true);
  // These need a live event or a selected map object; their own tests show them.
  const std::vector<std::string> needsMore = {"LiveEventPopupHandler", "LiveEventInfoPopupHandler",
                                              "ObjectVariationPopupHandler"};
  double slowest = 0;
  std::string slowestName;
  int shown = 0;
  std::set<std::string> titleKeys;
  for (PopupHandler* handler : scene->Container().ResolveAll<PopupHandler>()) {
    const std::string name = ShortName(typeid(*handler));
    if (std::find(needsMore.begin(), needsMore.end(), name) != needsMore.end()) continue;
    const auto start = std::chrono::steady_clock::now();
    Popups().ShowPopup(&typeid(*handler), false);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ms > slowest) {
      slowest = ms;
      slowestName = name;
    }
    harness.RunFrames(2);
    EXPECT_EQ(Shown(), name) << "asking for " << name;
    EXPECT_TRUE(handler->IsShowing()) << name;
    for (ui::LocalizedLabel* label : harness.Engine().FindObjectsOfType<ui::LocalizedLabel>())
      if (label->table == ui::LocalizedLabel::PopupsTable) titleKeys.insert(label->key);
    Popups().CloseCurrentPopup();
    harness.RunFor(1.0);
    EXPECT_FALSE(handler->IsShowing()) << name << " did not finish closing";
    ++shown;
  }
  EXPECT_EQ(shown, 80);
  // Every popup's fixed texts are written in both languages.
  EXPECT_GT(titleKeys.size(), 50u);
  for (const char* code : {"en", "fa"}) {
    std::ifstream in(engine::Resources::AssetsRoot() / "config/app/strings" / (std::string(code) + ".json"));
    const nlohmann::json table = nlohmann::json::parse(in).at(ui::LocalizedLabel::PopupsTable);
    for (const std::string& key : titleKeys) EXPECT_TRUE(table.contains(key)) << code << ": " << key;
  }
  std::cout << "[ figure ] slowest popup show: " << slowest << " ms (" << slowestName << ")\n";
  EXPECT_LT(slowest, 50.0) << slowestName;  // the 5 ms figure is measured on the release build (meta_bench)
}

TEST_F(PopupCatalogueTest, TheNewBoosterPopupNamesTheBoosterOfItsUnlockLevelAndMarksIt) {
  const auto& design = App<app::DesignConfigs>();
  struct Case {
    int level;
    app::ResourceType booster;
    bool (storage::GameData::*shown)() const;
  };
  const Case cases[] = {
      {design.HammerBossterUnlockLevel, app::ResourceType::HammerBooster, &storage::GameData::IsHammerPopupShown},
      {design.SledgeHammerBossterUnlockLevel, app::ResourceType::LineBlastBooster, &storage::GameData::IsSledgehammerPopupShown},
      {design.HandBossterUnlockLevel, app::ResourceType::HandBooster, &storage::GameData::IsGlovePopupShown},
  };
  VisitIdle();
  // The seeded season pass has run already: its popups stay away at these levels.
  App<live_events::SeasonPassManager>().liveEventClientData.lastEventNumber = std::numeric_limits<int>::max();
  auto& handler = Handler<NewPowerUpPopupHandler>();
  for (const Case& c : cases) {
    Prefs().CoreGameData->SetCurrentLevel(c.level);
    EXPECT_TRUE(handler.ShouldShowAutomatically()) << "level " << c.level;
    Popups().ShowPopup<NewPowerUpPopupHandler>();
    ASSERT_NE(handler.GetPopupController(), nullptr) << "level " << c.level;
    EXPECT_EQ(handler.GetPopupController()->Booster(), c.booster) << "level " << c.level;
    EXPECT_TRUE((Prefs().GameData->*c.shown)()) << "level " << c.level;
    EXPECT_FALSE(handler.ShouldShowAutomatically()) << "level " << c.level << " once its popup was made";
    Popups().CloseCurrentPopup();
    harness.RunFor(1.0);
  }
  Prefs().CoreGameData->SetCurrentLevel(design.HandBossterUnlockLevel + 100);
  EXPECT_FALSE(handler.ShouldShowAutomatically()) << "no unlock level";
}

TEST_F(PopupCatalogueTest, TheSpecialOfferShowsTheTemplateItsOfferNamesAndRefusesOneOutsideTheResources) {
  auto& offers = App<economy::OfferManager>();
  auto& config = App<app::OffersConfig>();
  std::vector<std::string>& templates = config.specialOffer.properties.front().popupPrefabs;
  ASSERT_EQ(templates.size(), 2u);
  const std::vector<std::string> authored = templates;
  offers.SetActiveOffers({app::OfferType::Special});
  VisitIdle();
  auto& handler = Handler<SpecialOfferPopupHandler>();

  struct Case {
    int index;
    const char* expected;
  };
  for (const Case& c : {Case{0, "UI/Offers/specialA"}, Case{1, "UI/Offers/specialB"}, Case{5, "UI/Offers/specialA"},
                        Case{-1, "UI/Offers/specialA"}}) {
    offers.SetPrefabIndex(app::OfferType::Special, c.index);
    ASSERT_TRUE(handler.CanShow()) << "index " << c.index;
    EXPECT_EQ(handler.GetFactoryParam(), c.expected) << "index " << c.index;
  }

  // Remote paths that leave the built-in resources, or name none of them: refused with one line each.
  offers.SetPrefabIndex(app::OfferType::Special, 0);
  for (const char* path : {"../secrets/popup", "/etc/popup", "C:\\popup", "UI\\..\\..\\popup", "UI/Offers/unknown", ""}) {
    templates = {path};
    ErrorLines errors;
    EXPECT_FALSE(handler.CanShow()) << path;
    EXPECT_EQ(errors.lines.size(), 1u) << path;
  }

  // Without a template the offer cannot show, and the queue goes on with the next entry.
  templates.clear();
  Popups().QueuePopup<SpecialOfferPopupHandler>();
  Popups().QueuePopup<SettingsPopupHandler>();
  Popups().ShowRemainingPopups();
  harness.RunFrames(2);
  EXPECT_EQ(Shown(), "SettingsPopupHandler");
  templates = authored;
}

TEST_F(PopupCatalogueTest, TheNLMainPopupComesFirstAfterAnNLLevelOnly) {
  VisitIdle();
  auto& handler = Handler<NLMainPopupHandler>();
  auto& core = App<app::CoreMetaData>();
  struct Case {
    app::CoreLevelContext context;
    int priority;
    bool again;
  };
  for (const Case& c : {Case{app::CoreLevelContext::NL, 50, true}, Case{app::CoreLevelContext::Main, 1, false},
                        Case{app::CoreLevelContext::MedalRace, 1, false}}) {
    core.CoreLevelContext = c.context;
    EXPECT_EQ(handler.GetPriority(), c.priority) << static_cast<int>(c.context);
    EXPECT_EQ(handler.ShouldShowAutomaticallyMoreThanOncePerSession(), c.again) << static_cast<int>(c.context);
  }
  core.CoreLevelContext = app::CoreLevelContext::NL;
  InScene<NLMetaManager>().MainScreenPending = true;
  EXPECT_TRUE(handler.ShouldShowAutomatically());
  Popups().ShowPopup<NLMainPopupHandler>();
  EXPECT_FALSE(handler.ShouldShowAutomaticallyMoreThanOncePerSession()) << "shown once in this visit";
  core.CoreLevelContext = app::CoreLevelContext::Main;
}

TEST_F(PopupCatalogueTest, TheTeamsTournamentReminderCountsWholeHoursSinceTheLastScore) {
  VisitIdle();
  auto& handler = Handler<TeamsTournamentReminderPopupHandler>();
  App<teams::TeamsTournamentManager>().liveEventClientData.isActive = true;
  auto& team = App<teams::TeamGeneralData>();
  team.IsTeamFeatureInitialized = true;
  teams::Team record;
  record.metaData.emplace();
  team.SetCurrentTeam(record);
  auto& tournament = App<teams::TeamsTournamentData>();
  tournament.TeamsAroundMyTeamRecords = {live_events::LeaderboardUserData{.IsOwnerRecord = true, .Ranking = 4}};
  tournament.SelfTeamScore = 0;
  auto& config = App<app::TeamsTournamentConfig>();
  const int authoredMinimum = config.minimumReminderHours;
  config.minimumReminderHours = 3;
  const std::int64_t now = static_cast<std::int64_t>(app::DateTime::UtcNow().ToUnixSeconds());
  struct Case {
    int hoursAgo;
    int score;
    bool reminded;
  };
  // 25 hours is a day and one hour: the hours part alone (1) would wrongly stay below 3.
  for (const Case& c : {Case{25, 0, true}, Case{2, 0, false}, Case{3, 0, true}, Case{49, 0, true}, Case{25, 1, false}}) {
    record.metaData->lastScoreSubmitted = now - static_cast<std::int64_t>(c.hoursAgo) * 3600 - 60;
    team.SetCurrentTeam(record);
    tournament.SelfTeamScore = c.score;
    EXPECT_EQ(handler.ShouldShowAutomatically(), c.reminded) << c.hoursAgo << " h ago, score " << c.score;
  }
  record.metaData.reset();
  team.SetCurrentTeam(record);
  EXPECT_FALSE(handler.ShouldShowAutomatically()) << "a team without its record";
  config.minimumReminderHours = authoredMinimum;
}

TEST_F(PopupCatalogueTest, ALetterPopupWithoutALetterClosesItselfAndTheNextEntryShows) {
  VisitIdle();
  // The authored letter waits in the inbox from the start.
  app::LocalLetterConfig& authored = InScene<app::LettersConfig>().localLetters.front();
  authored.minLevel = 0;
  authored.minTaskNumber = std::numeric_limits<int>::min();
  LetterManager& letters = InScene<LetterManager>();
  letters.Claim(authored.id);
  for (const auto& remote : letters.FilteredRemoteLetters()) letters.Claim(remote.id);
  ASSERT_FALSE(letters.HasLetter());
  Popups().QueuePopup<LetterPopupHandler>();
  Popups().QueuePopup<SettingsPopupHandler>();
  Popups().ShowRemainingPopups();
  harness.RunFor(1.0);
  EXPECT_EQ(Shown(), "SettingsPopupHandler");
  EXPECT_FALSE(Handler<LetterPopupHandler>().IsShowing());
  Popups().CloseCurrentPopup();
  harness.RunFor(1.0);

  letters.ClearClaims();
  for (const auto& remote : letters.FilteredRemoteLetters()) letters.Claim(remote.id);
  ASSERT_TRUE(letters.HasLetter());
  Popups().ShowPopup<LetterPopupHandler>();
  harness.RunFrames(2);
  EXPECT_EQ(Shown(), "LetterPopupHandler");
  ASSERT_NE(Handler<LetterPopupHandler>().GetPopupController(), nullptr);
  ASSERT_TRUE(Handler<LetterPopupHandler>().GetPopupController()->Letter().has_value());
  EXPECT_EQ(Handler<LetterPopupHandler>().GetPopupController()->Letter()->id, authored.id);
}

TEST_F(PopupCatalogueTest, TheRatingPopupShowsOnceAfterAWonLevelFromItsUnlockLevel) {
  const int unlock = App<app::DesignConfigs>().RatingPopupUnlockLevel;
  auto& core = App<app::CoreMetaData>();
  VisitIdle();
  auto& handler = Handler<RatingPopupHandler>();
  struct Case {
    int level;
    bool won;
    bool eligible;
  };
  for (const Case& c : {Case{unlock, true, true}, Case{unlock + 3, true, true}, Case{unlock - 1, true, false},
                        Case{unlock, false, false}}) {
    Prefs().CoreGameData->SetCurrentLevel(c.level);
    core.HasWonLastLevel = c.won;
    EXPECT_EQ(handler.ShouldShowAutomatically(), c.eligible) << "level " << c.level << (c.won ? " after a win" : "");
  }
  Prefs().CoreGameData->SetCurrentLevel(unlock);
  core.HasWonLastLevel = true;
  Popups().ShowPopup<RatingPopupHandler>();
  EXPECT_FALSE(core.HasWonLastLevel);
  EXPECT_TRUE(Prefs().GameData->IsRatingPopupShown());
  core.HasWonLastLevel = true;
  EXPECT_FALSE(handler.ShouldShowAutomatically()) << "rated once, never again";
}

// A won level at the rating popup's unlock level with a story task that asks for the task list on entering the
// map (the second: the first is taught by the second-level tutorial): the map first shows the task list by
// itself, then the season pass's activation, then the rating popup; the next won level brings the list again (it may repeat) but not the rating
// popup.
TEST_F(PopupCatalogueTest, AfterAWonLevelTheTaskListShowsByItselfThenTheRatingPopupAndOnlyTheListRepeats) {
  Prefs().CoreGameData->SetCurrentLevel(App<app::DesignConfigs>().RatingPopupUnlockLevel);
  Prefs().TasksData->SetLastDoneTaskNumber(1);
  Prefs().RewardData->SetHasDailyReward(false);
  // No personal offer takes a turn here.
  auto& offers = App<app::OffersConfig>();
  for (auto* ofType : {&offers.starterOffer, &offers.specialOffer, &offers.doubleOffer, &offers.extraMoveOffer})
    ofType->offerGroups.clear();
  offers.decorativeDoubleOffer.offerGroups.clear();
  ASSERT_TRUE(App<economy::OfferManager>().ApplyRemoteDocument("{}"));
  auto& core = App<app::CoreMetaData>();
  core.HasWonLastLevel = true;
  BackFromALevel();
  Visit();
  auto& choices = InScene<AutomaticActionManager>();
  ASSERT_TRUE(harness.RunUntil([&] { return Shown() != "nothing"; }, 600)) << "nothing showed by itself";
  EXPECT_EQ(Shown(), "TaskListPopupHandler");
  ASSERT_TRUE(choices.LastChoice().has_value());
  EXPECT_EQ(choices.LastChoice()->priority, TaskListPopupHandler::Priority);
  EXPECT_FALSE(choices.LastChoice()->isAction);

  Popups().CloseCurrentPopup();
  // The season pass runs from the backend's seeding day and this level on: its activation scenario, an action
  // of the rating popup's priority that goes first, starts it and ends in the pass's activation popup, the
  // event popup of this visit (the missions event's waits).
  ASSERT_TRUE(TapThrough(40, [&] { return Shown() == "SeasonPassActivationPopupHandler"; })) << "then " << Shown();
  EXPECT_TRUE(App<live_events::SeasonPassManager>().IsEventActive());
  EXPECT_TRUE(Prefs().SeasonPassData->IsSeasonPassActivationScenarioShown());
  Popups().CloseCurrentPopup();
  ASSERT_TRUE(harness.RunUntil([&] { return Shown() == "RatingPopupHandler"; }, 600)) << "then " << Shown();
  EXPECT_EQ(choices.LastChoice()->priority, RatingPopupHandler::Priority);
  Popups().CloseCurrentPopup();
  harness.RunFor(2.0);
  EXPECT_EQ(Shown(), "nothing");
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Default);

  core.HasWonLastLevel = true;
  BackFromALevel();
  Visit();
  ASSERT_TRUE(harness.RunUntil([&] { return Shown() != "nothing"; }, 600)) << "the list did not come back";
  EXPECT_EQ(Shown(), "TaskListPopupHandler");
  Popups().CloseCurrentPopup();
  // The missions event's popup, which waited for the pass's, comes once in the session.
  ASSERT_TRUE(harness.RunUntil([&] { return Shown() == "MissionsPopupHandler"; }, 600)) << "then " << Shown();
  Popups().CloseCurrentPopup();
  harness.RunFor(2.0);
  EXPECT_EQ(Shown(), "nothing") << "the rating popup shows once";
}

// The variations popup of the held object is given its look icons only when its controller offers the popup,
// its static look and its extra looks; its close brings the map back to Default.
TEST_F(PopupCatalogueTest, TheVariationsPopupIsGivenTheHeldObjectsLooksAndItsCloseReturnsToDefault) {
  VisitIdle();
  engine::GameObject& object = engine::GameObject::Create("Sofa");
  auto& facade = object.AddComponent<ObjectFacade>();
  auto& controller = object.AddComponent<ObjectController>();
  facade.objectController = &controller;
  controller.facade = &facade;
  std::vector<ObjectVariationController*> looks;
  for (const char* icon : {"sofa_red", "sofa_blue"}) {
    auto& look = engine::GameObject::Create(icon).AddComponent<ObjectVariationController>();
    look.variationIcon = icon;
    facade.VariationsLoaded.push_back(&look);
  }
  auto& plain = engine::GameObject::Create("SofaPlain").AddComponent<ObjectVariationController>();
  facade.StaticVariationLoaded = &plain;
  auto& velvet = engine::GameObject::Create("SofaVelvet").AddComponent<ExtraVariationController>();
  velvet.variationIcon = "sofa_velvet";
  velvet.extraVariationId = "Velvet";
  facade.ExtraVariationsLoaded.push_back(&velvet);
  App<app::MapData>().SelectedObjectFacade = &facade;
  auto& handler = Handler<ObjectVariationPopupHandler>();

  for (bool offersPopup : {true, false}) {
    controller.SetHasVariationPopup(offersPopup);
    const VariationPopupData data = handler.GetFactoryParam();
    EXPECT_EQ(data.facade, &facade);
    EXPECT_FALSE(data.isFirstTime);
    const std::vector<std::string> icons = offersPopup ? std::vector<std::string>{"sofa_red", "sofa_blue"} : std::vector<std::string>{};
    EXPECT_EQ(data.variationSprites, icons) << (offersPopup ? "with" : "without") << " the controller's popup";
    EXPECT_EQ(data.staticVariation, &plain);
    ASSERT_EQ(data.extraVariationsData.size(), 1u);
    EXPECT_EQ(data.extraVariationsData[0].extraVariationSprite, "sofa_velvet");
    EXPECT_EQ(data.extraVariationsData[0].extraVariationId, "Velvet");
  }

  States().ChangeState(MetaSceneState::Popup);
  harness.RunFrames(2);
  const VariationPopupData data = handler.GetFactoryParam();
  ASSERT_TRUE(data.OnCloseCallback);
  data.OnCloseCallback(VariationButtonData{});
  harness.RunFrames(2);
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Default);
  App<app::MapData>().SelectedObjectFacade = nullptr;
}

}  // namespace
}  // namespace tilvane::meta
