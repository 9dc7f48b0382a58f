// The handlers of the live events' popups: island treasure, parrot, cat, passes, lucky wheel, prize in box, NL,
// missions, rocket cannon, wardrobe, medal race, squid games, knight race, new mission, instant showdown,
// space race. The second-generation events' two handlers are in LiveEventPopupHandler.h.
//
// Flags kept in a handler (_isShown of the NL and medal-race popups, _hasShownStateInSession of the instant
// showdown) last one map visit, as the handlers do.
#pragma once
#include <optional>
#include <string>
#include <typeinfo>

#include "live_events/screens/MissionLeaguePopupController.h"
#include "live_events/screens/MissionLeagueSmallPopups.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/MapPopupControllers.h"
#include "meta/flow/NLMainPopupController.h"
#include "meta/flow/PopupHandlerViaFactory.h"
#include "ui/kit/IslandTreasurePopupController.h"
#include "ui/kit/MissionsMainPopupController.h"
#include "ui/kit/ParrotPopupController.h"
#include "ui/kit/RocketCannonPopupController.h"

namespace tilvane::app {
// Forward declarations are enough because this header only keeps pointers and references to these
// types. Inline code here must not call into them; bodies that do belong in the source file, which
// includes the full definitions.
class CoreMetaData;
class ServerTimeManager;
}  // namespace tilvane::app
namespace tilvane::economy {
class LuckyWheelManager;
class ShopData;
}  // namespace tilvane::economy
namespace tilvane::live_events {
class CatEventManager;
class InstantShowDownManager;
class IslandTreasureManager;
class KnightRaceManager;
class MedalRaceManager;
class MissionsManager;
class NewMissionManager;
class NLManager;
class ParrotEventManager;
class PrizeInBoxManager;
class RewardPassManager;
class RocketCannonManager;
class SeasonPassManager;
class SpaceRaceManager;
class WardrobeManager;
}  // namespace tilvane::live_events
namespace tilvane::storage {
class PlayerPrefsManager;
class SeasonPassBaseData;
}  // namespace tilvane::storage

namespace tilvane::meta {

class MetaGameStateManager;
class MetaSceneData;
class NLMetaManager;
class TutorialManager;

// Keeps no shown flag of its own. The mark is a level number in the saved game data, so the popup
// stays silent for the rest of a treasure's range even when a new handler is made.
class IslandTreasurePopupHandler final
    : public PopupHandlerViaFactory<ui::IslandTreasurePopupController, ui::IslandTreasurePopupController::Factory> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  // The lowest rank used in this header. A higher number goes first, as with the 50 that a popup
  // gets after its own event's level.
  std::int32_t GetPriority() override { return 0; }
  // The popup tells the levels left in the current treasure's range.
  void CreatePopup() override;
  void OnShow() override;

 private:
  live_events::IslandTreasureManager* _islandTreasureManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
};

// Comes up by itself once per run at most, and only after the parrot tutorial is done.
class ParrotPopupHandler final : public PopupHandlerViaFactory<ui::ParrotPopupController, ui::ParrotPopupController::Factory> {
 public:
  // Several other event popups share this rank, and nothing in the handlers settles a tie between
  // them.
  static constexpr std::int32_t Priority = 2;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  live_events::ParrotEventManager* _parrotEventManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  economy::ShopData* _shopData = nullptr;
};

// Has no shown check of its own: the manager's activation answer is the whole condition, and the
// query about repeated shows is left as inherited.
class CatProgressionEventPopupHandler final
    : public PopupHandlerViaFactory<CatProgressionEventController, CatProgressionEventController::Factory> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override;

 private:
  live_events::CatEventManager* _catEventManager = nullptr;
  economy::ShopData* _shopData = nullptr;
};

// The popup that follows a cat event level. It relies on three sources: the context of the last
// level, the saved event data and the scene's shown mark.
class CatSagaPopupHandler final : public PopupHandlerViaFactory<CatSagaCanvasController, CatSagaCanvasController::Factory> {
 public:
  // The highest rank in this header. It does not meet the 50 of the NL and medal-race popups,
  // because those need another value of the same level context.
  static constexpr std::int32_t Priority = 100;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  app::CoreMetaData* _coreMetaData = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
};

// The season pass and its reward-pass twin: the pass's manager and its saved data.
struct SeasonPassSide {
  using Manager = live_events::SeasonPassManager;
  // The finish popups of both passes come from the same factory type, so this id is the only thing
  // that tells the two factories apart. It has to equal the id the factory is bound under.
  static constexpr const char* FinishFactoryId = "Normal";
  // Needs the preferences' pass record to exist already, because the pointer to it is followed
  // without a check.
  static storage::SeasonPassBaseData& Data(storage::PlayerPrefsManager& prefs);
};
struct RewardPassSide {
  using Manager = live_events::RewardPassManager;
  static constexpr const char* FinishFactoryId = "RewardPass";
  static storage::SeasonPassBaseData& Data(storage::PlayerPrefsManager& prefs);
};

// What the pass handlers read: the pass's manager, its data and the run's shown popups.
template <class TSide>
class PassRules {
 public:
  // Named apart from Inject because the pass handlers also derive from a factory base that has an
  // Inject, and their own Inject calls both. It has to run before any query, since the pointers
  // below start as null and are used without a check.
  void InjectPass(di::Injector& in) { in(_passManager)(_prefs)(_coreMetaData); }

 protected:
  bool IsShownInRun(const std::type_info& handler) const;
  // A const method that still returns a changeable reference: the record belongs to the
  // preferences, not to the handler. The ready-rewards handler writes its step through it.
  storage::SeasonPassBaseData& Data() const { return TSide::Data(*_prefs); }

  // The type comes from the side, and no common base of the two managers is needed. The templates
  // simply call methods by name, so a manager for another side has to offer the same ones:
  // CheckEventActivation, IsEventActive, the two ready-rewards step methods and the two for the
  // finish popup.
  typename TSide::Manager* _passManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
};

// Rows of the activation popup: while the pass runs, once per run, never after its main popup, and only
// until the pass's activation scenario has played.
template <class TController, class TSide, class TSelf, class TMainHandler>
class PassActivationPopupHandler : public PopupHandlerViaFactory<TController, typename TController::Factory>,
                                   protected PassRules<TSide> {
 public:
  // Ranks above the ready-rewards popup at 0. For an active pass whose scenario has not played,
  // both may want to show; this one goes first, and the ready-rewards popup then stays away for
  // the rest of the run.
  static constexpr std::int32_t Priority = 3;
  void Inject(di::Injector& in) {
    PopupHandlerViaFactory<TController, typename TController::Factory>::Inject(in);
    // The base depends on a template parameter, so the member is found only through this->. A bare
    // call would not compile.
    this->InjectPass(in);
  }
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  // Nothing to record: the run's shown popups and the saved scenario flag, both read in
  // ShouldShowAutomatically, are not written by this handler.
  void OnShow() override {}
};

// Takes over from the activation popup once the pass is active and its scenario has played. In a
// run where the activation popup was shown it does not come up by itself, so the player meets it
// automatically in a later run at the earliest.
template <class TController, class TSide, class TSelf, class TActivationHandler>
class PassMainPopupHandler : public PopupHandlerViaFactory<TController, typename TController::Factory>,
                             protected PassRules<TSide> {
 public:
  void Inject(di::Injector& in) {
    PopupHandlerViaFactory<TController, typename TController::Factory>::Inject(in);
    this->InjectPass(in);
  }
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
};

// Reminds a player without the golden ticket of rewards that are ready. It is held back by its own
// earlier show and by the activation popup, but not by the main popup, so it can follow that one
// in the same run.
template <class TController, class TSide, class TSelf, class TActivationHandler>
class PassReadyRewardsPopupHandler : public PopupHandlerViaFactory<TController, typename TController::Factory>,
                                     protected PassRules<TSide> {
 public:
  void Inject(di::Injector& in) {
    PopupHandlerViaFactory<TController, typename TController::Factory>::Inject(in);
    this->InjectPass(in);
  }
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return 0; }
  // Saves the reached step in the pass's record, which makes this the only one of the three popups
  // shown during a pass that writes to it.
  void OnShow() override;
};

// The finish popup of either pass, from the factory bound under the pass's id; it makes the popup itself.
template <class TSide>
class PassFinishPopupHandler : public PopupHandlerViaFactoryCommon<BaseSeasonPassFinishPopupController>,
                               protected PassRules<TSide> {
 public:
  // Higher than the activation popup's 3 and the 0 of the other two, so when one pass ends while
  // the other has something to show, the finish popup goes first.
  static constexpr std::int32_t Priority = 10;
  void Inject(di::Injector& in) {
    // Asks for the factory by id and so does not go through the injection of the plain factory
    // handlers. It has to happen before CreatePopup, which uses the factory without a null check.
    in.WithId(TSide::FinishFactoryId, _popupFactory);
    this->InjectPass(in);
  }
  void CreatePopup() override { Track(_popupFactory->Create()); }
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  // The same type for both passes; which popup it makes depends on the id used in Inject.
  BaseSeasonPassFinishPopupController::Factory* _popupFactory = nullptr;
};

// Declared ahead because the references are circular: the activation handlers name the main
// handlers as template arguments, and the main handlers name the activation handlers.
class SeasonPassPopupHandler;
class RewardPassPopupHandler;
// A final class passes its own type as TSelf and its counterpart as the last argument, and both
// serve as keys into the run's shown popups. A wrong class in either place can still compile, but
// the handler would then check some other popup's mark.
class SeasonPassActivationPopupHandler final
    : public PassActivationPopupHandler<SeasonPassActivationPopupController, SeasonPassSide, SeasonPassActivationPopupHandler,
                                        SeasonPassPopupHandler> {};
class RewardPassActivationPopupHandler final
    : public PassActivationPopupHandler<RewardPassActivationPopupController, RewardPassSide, RewardPassActivationPopupHandler,
                                        RewardPassPopupHandler> {};
class SeasonPassPopupHandler final
    : public PassMainPopupHandler<SeasonPassPopupController, SeasonPassSide, SeasonPassPopupHandler, SeasonPassActivationPopupHandler> {};
class RewardPassPopupHandler final
    : public PassMainPopupHandler<RewardPassPopupController, RewardPassSide, RewardPassPopupHandler, RewardPassActivationPopupHandler> {};
// The counterpart here is the activation handler, not the main one, because only the activation
// popup holds this one back.
class SeasonPassReadyRewardsPopupHandler final
    : public PassReadyRewardsPopupHandler<SeasonPassReadyRewardsPopupController, SeasonPassSide, SeasonPassReadyRewardsPopupHandler,
                                          SeasonPassActivationPopupHandler> {};
class RewardPassReadyRewardsPopupHandler final
    : public PassReadyRewardsPopupHandler<RewardPassReadyRewardsPopupController, RewardPassSide, RewardPassReadyRewardsPopupHandler,
                                          RewardPassActivationPopupHandler> {};
class SeasonPassFinishPopupHandler final : public PassFinishPopupHandler<SeasonPassSide> {};
class RewardPassFinishPopupHandler final : public PassFinishPopupHandler<RewardPassSide> {};

// Shown by itself once per map visit while its tutorial waits and the wheel is available (asked of the
// backend when made by itself; unavailable closes the handler without a popup).
class LuckyWheelPopupHandler final : public PopupHandlerViaFactory<LuckyWheelPopUpController, LuckyWheelPopUpController::Factory> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return 0; }
  // Replaces the creation step for automatic shows only. CreatePopup itself is inherited unchanged
  // and makes the popup without asking about the wheel's state.
  void CreatePopupAutomatically() override;
  void OnShow() override;

 private:
  TutorialManager* _tutorialManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  economy::LuckyWheelManager* _luckyWheelManager = nullptr;
  app::ServerTimeManager* _serverTimeManager = nullptr;
  // Carries the result of the wheel check from its callback to OnShow. It is reset when an
  // automatic creation starts and again when OnShow acts on it.
  bool _closedWithoutPopup = false;
};

// Does not come up by itself once the manager's IsEventShown is set. This handler only reads that
// mark.
class PrizeInBoxPopupHandler final : public PopupHandlerViaFactory<PrizeInBoxPopupController, PrizeInBoxPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 2;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}

 private:
  live_events::PrizeInBoxManager* _prizeInBoxManager = nullptr;
};

// After an NL level it comes first (50) and may show again in the run, once per map visit.
class NLMainPopupHandler final : public PopupHandlerViaFactory<NLMainPopupController, NLMainPopupController::Factory> {
 public:
  // Above the 20 of a forced race popup and the 10 of a finish popup. Outside an NL level the
  // handler falls back to 1, just over the popups ranked 0.
  static constexpr std::int32_t AfterNLLevelPriority = 50;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  bool ShouldShowAutomaticallyMoreThanOncePerSession() override;
  std::int32_t GetPriority() override;
  void OnShow() override;

 private:
  NLMetaManager* _nlMetaManager = nullptr;
  live_events::NLManager* _nlManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  bool _isShown = false;
};

// Repeats are driven from outside the handler: an entry in the core data's list of lifts allows
// one more show, and showing the popup removes it.
class MissionsPopupHandler final
    : public PopupHandlerViaFactory<ui::MissionsMainPopupController, ui::MissionsMainPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 2;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  bool ShouldShowAutomaticallyMoreThanOncePerSession() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  live_events::MissionsManager* _missionsManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
};

// The first show of a map visit has no play button; every later one leads to the level.
class RocketCannonPopupHandler final
    : public PopupHandlerViaFactory<ui::RocketCannonPopupController, ui::RocketCannonPopupController::Factory,
                                    std::function<void()>> {
 public:
  static constexpr std::int32_t Priority = 2;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;
  // The value handed to the factory, whose parameter type is the last template argument above. An
  // empty function stands for no play button. The call also changes the scene data, so it is not a
  // plain getter and should be made once per popup.
  std::function<void()> GetFactoryParam() override;

 private:
  live_events::RocketCannonManager* _rocketCannonManager = nullptr;
  // Holds both rocket cannon flags: one stops a further automatic show, the other decides whether
  // the next popup gets the callback.
  MetaSceneData* _metaSceneData = nullptr;
  // Used only inside the callback, which reaches it through this handler. The handler must
  // therefore still exist when the button is pressed.
  MetaGameStateManager* _metaGameStateManager = nullptr;
};

// Opens only while the manager reports the Activation kind, and keeps no mark of its own: what the
// manager answers next decides about a repeat.
class WardrobeActivationPopupHandler final
    : public PopupHandlerViaFactory<WardrobeActivationPopupController, WardrobeActivationPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 3;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}

 private:
  live_events::WardrobeManager* _wardrobeManager = nullptr;
};

// Adds no rules; it gives the popup a handler type of its own, which is what sets one handler
// apart from another here.
class WardrobePopupHandler final : public OpenedPopupHandler<WardrobePopupController> {};

// After a medal-race level it comes first (50) and may show again in the run, once per map visit.
class MedalRaceMainPopupHandler final
    : public PopupHandlerViaFactory<MedalRaceMainPopupController, MedalRaceMainPopupController::Factory> {
 public:
  // The same rank as the NL popup after its level. The two cannot both claim it, since the level
  // context holds one value at a time.
  static constexpr std::int32_t AfterMedalRaceLevelPriority = 50;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  bool ShouldShowAutomaticallyMoreThanOncePerSession() override;
  std::int32_t GetPriority() override;
  void OnShow() override;

 private:
  live_events::MedalRaceManager* _medalRaceManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  // Read only by the query about repeated shows. The plain ShouldShowAutomatically ignores it and
  // relies on the manager's current kind.
  bool _isShown = false;
};

// Shares its condition with the main popup's handler, apart from the kind asked for. As the
// manager reports one kind, the two are not both answered with true for the same state.
class MedalRaceActivationPopupHandler final
    : public PopupHandlerViaFactory<MedalRaceActivationPopupController, MedalRaceActivationPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 3;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  // Also notes the show in the core data. Unlike the main popup's flag, that mark does not end
  // with the handler.
  void OnShow() override;

 private:
  live_events::MedalRaceManager* _medalRaceManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
};

class MedalRacePreActivationPopupHandler final : public OpenedPopupHandler<MedalRacePreActivationPopupController> {};
// The mission leagues' popups are the live events' own screens.
class SquidGamePreActivationPopupHandler final
    : public OpenedPopupHandler<live_events::SquidGamePreActivationPopupController> {};
class SquidGamePopupHandler final : public OpenedPopupHandler<live_events::SquidGamePopupController> {};
class NewSquidGamePreActivationPopupHandler final
    : public OpenedPopupHandler<live_events::NewSquidGamePreActivationPopupController> {};

// The manager alone decides and nothing is recorded on show, so any limit on repeats rests on the
// manager's answer and the inherited rules.
class KnightRaceActivationPopupHandler final
    : public PopupHandlerViaFactory<KnightRaceActivationPopupController, KnightRaceActivationPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 3;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}

 private:
  live_events::KnightRaceManager* _knightRaceManager = nullptr;
};

class KnightRaceMainPopupHandler final
    : public PopupHandlerViaFactory<KnightRaceMainPopupController, KnightRaceMainPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 1;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  // Always true, because the manager's ShouldShowMainPopup flag does the limiting: it is spent on
  // show and has to be raised again before the popup can return.
  bool ShouldShowAutomaticallyMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  live_events::KnightRaceManager* _knightRaceManager = nullptr;
};

class KnightRaceInfoPopupHandler final
    : public PopupHandlerViaFactory<KnightRaceInfoPopupController, KnightRaceInfoPopupController::Factory> {
 public:
  // Puts a forced info popup ahead of the race popups at 3 and 1. Without the forcing flag the
  // rank is 0, but then the popup does not ask to be shown by itself anyway.
  static constexpr std::int32_t ForcedPriority = 20;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override;
  void OnShow() override;

 private:
  live_events::KnightRaceManager* _knightRaceManager = nullptr;
};

// Like the race activation popups, it leaves the whole decision to its manager, but ranks at 2,
// one below them.
class NewMissionActivationPopupHandler final
    : public PopupHandlerViaFactory<NewMissionActivationPopupController, NewMissionActivationPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 2;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}

 private:
  live_events::NewMissionManager* _newMissionManager = nullptr;
};

class NewMissionRewardsPopupHandler final : public OpenedPopupHandler<NewMissionRewardsPopupController> {};

// Two brakes work together: the manager's flag, spent on each show, and the handler's own flag,
// which ignores further requests after a show that had no change of state to tell.
class InstantShowDownPopupHandler final
    : public PopupHandlerViaFactory<InstantShowDownPopupController, InstantShowDownPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 5;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  // Lets the popup return whenever the manager asks for it, for example after a change of the
  // competition state.
  bool ShouldShowAutomaticallyMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  live_events::InstantShowDownManager* _instantShowDownManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  // Stays true once set, since nothing in the handler clears it; only a new handler starts again
  // from false.
  bool _hasShownStateInSession = false;
};

class InstantShowDownInfoPopupHandler final : public OpenedPopupHandler<InstantShowDownInfoPopupController> {};

// Ranks at 3, above the unforced main popup of the same race at 1 and below the forced one at 20.
class SpaceRaceActivationPopupHandler final
    : public PopupHandlerViaFactory<SpaceRaceActivationPopupController, SpaceRaceActivationPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 3;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}

 private:
  live_events::SpaceRaceManager* _spaceRaceManager = nullptr;
};

// Two flags of the manager steer it: ShouldShowMainPopup decides whether it opens and is spent on
// show, ForceShowMainPopup only how far ahead it is placed.
class SpaceRaceMainPopupHandler final : public PopupHandlerViaFactory<SpaceRacePopupController, SpaceRacePopupController::Factory> {
 public:
  static constexpr std::int32_t ForcedPriority = 20;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  // The manager's flag limits the repeats, as with the knight race's main popup. If OnShow stopped
  // clearing it, the popup would go on asking to be shown.
  bool ShouldShowAutomaticallyMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override;
  void OnShow() override;

 private:
  live_events::SpaceRaceManager* _spaceRaceManager = nullptr;
};

class SpaceRaceInfoPopupHandler final : public OpenedPopupHandler<SpaceRaceInfoPopupController> {};

}  // namespace tilvane::meta
