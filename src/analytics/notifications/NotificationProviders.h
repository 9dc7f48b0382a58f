// One notification provider per feature, each turning its feature's state into candidates for the scheduler.
// They are bound in this order, which is the order the scheduler collects them in: Conditionless,
// LevelBased, TaskBased, LuckyWheel, DailyReward, Life, InfiniteLife, Offer, SeasonPass, FashionGame,
// ChainOffer, ChainOfferFinalScenario, then the live events.
#pragma once
#include "analytics/notifications/LiveEventNotificationProvider.h"

#include "economy/offers/ChainOfferManager.h"
#include "economy/offers/DoubleCoinManager.h"
#include "economy/offers/EndlessTreasureManager.h"
#include "economy/offers/LuckyBetManager.h"
#include "live_events/FashionGameManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/PrizeInBoxManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/TeamsTournamentManager.h"

namespace tilvane::app {
struct DesignConfigs;
}
namespace tilvane::economy {
// Pointers are all this header holds to these types, so forward declarations are enough and the
// .cpp includes the definitions. The live-event managers are included in full because the provider
// templates call their members.
class LifeManager;
class LuckyWheelManager;
class OfferManager;
class ProgressiveDiscountManager;
}

namespace tilvane::analytics {

// Providers that read the player's saved data.
template <class Config>
class PlayerDataNotificationProvider : public GeneralMultiNotificationProvider<Config> {
 public:
  // A subclass that defines its own Inject has to call this one, as the lucky wheel, daily reward
  // and progressive discount providers do. Otherwise the general injection is skipped and the
  // saved-data pointer stays null.
  void Inject(di::Injector& in) {
    GeneralNotificationProvider::Inject(in);
    in(_playerPrefsManager);
  }

 protected:
  // Not owned. The subclasses dereference it without a check, unlike their optional managers, so
  // Inject must run before candidates are collected.
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

// Produces a candidate for every configuration in its list, since it never returns nullopt.
class ConditionlessNotificationProvider final : public GeneralMultiNotificationProvider<app::NotificationConfig> {
 protected:
  const std::vector<app::NotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.conditionlessNotifications;
  }
  // The configuration is itself the notification here, whereas the other kinds carry theirs in a
  // notification field. No window or text argument is added to what InfoOf builds.
  std::optional<NotificationInfo> GetNotificationInfo(const app::NotificationConfig& config,
                                                      const app::NotificationGroupConfig& group) override {
    return InfoOf(config, group);
  }
};

// Compares the current level with the configuration's range and passes that level on as the only
// text argument. It sets no time window.
class LevelBasedNotificationProvider final : public PlayerDataNotificationProvider<app::LevelBasedNotificationConfig> {
 protected:
  const std::vector<app::LevelBasedNotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.levelBasedNotifications;
  }
  std::optional<NotificationInfo> GetNotificationInfo(const app::LevelBasedNotificationConfig& config,
                                                      const app::NotificationGroupConfig& group) override;
};

// Needs both enough stars and a last finished task within range; the two numbers become the text
// arguments. Like the level-based provider, it sets no time window.
class TaskBasedNotificationProvider final : public PlayerDataNotificationProvider<app::TaskBasedNotificationConfig> {
 protected:
  const std::vector<app::TaskBasedNotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.taskBasedNotifications;
  }
  std::optional<NotificationInfo> GetNotificationInfo(const app::TaskBasedNotificationConfig& config,
                                                      const app::NotificationGroupConfig& group) override;
};

// Covers two situations, chosen by the configuration's canSpinAlready: a free spin that is
// waiting, optionally with a deadline, and one that is still recharging, timed for the moment it
// becomes available.
class LuckyWheelNotificationProvider final : public PlayerDataNotificationProvider<app::LuckyWheelNotificationConfig> {
 public:
  void Inject(di::Injector& in);

 protected:
  const std::vector<app::LuckyWheelNotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.luckyWheelNotifications;
  }
  // Not a pure query: it may set or clear the saved stamp of the unused free spin, even when it
  // returns nullopt.
  std::optional<NotificationInfo> GetNotificationInfo(const app::LuckyWheelNotificationConfig& config,
                                                      const app::NotificationGroupConfig& group) override;

 private:
  // Optional; while it is null there are no candidates and the saved stamp is left untouched.
  economy::LuckyWheelManager* _luckyWheelManager = nullptr;
};

// Targets one day of the reward streak per configuration, within the period from 24 to 48 hours
// after the last reward. Players below the unlock level get no candidate.
class DailyRewardNotificationProvider final : public PlayerDataNotificationProvider<app::DailyRewardNotificationConfig> {
 public:
  void Inject(di::Injector& in);

 protected:
  const std::vector<app::DailyRewardNotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.dailyRewardNotifications;
  }
  std::optional<NotificationInfo> GetNotificationInfo(const app::DailyRewardNotificationConfig& config,
                                                      const app::NotificationGroupConfig& group) override;

 private:
  // Optional, and used only for the unlock level. Null does not silence this provider; the level
  // requirement just drops to 0.
  const app::DesignConfigs* _designConfigs = nullptr;
};

// Predicts when the lives will reach a target, either a fixed count or the current maximum, and
// places the window at offsets from that moment. There is no candidate once the target is reached.
class LifeNotificationProvider final : public GeneralMultiNotificationProvider<app::LifeNotificationConfig> {
 public:
  void Inject(di::Injector& in);

 protected:
  const std::vector<app::LifeNotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.lifeNotifications;
  }
  std::optional<NotificationInfo> GetNotificationInfo(const app::LifeNotificationConfig& config,
                                                      const app::NotificationGroupConfig& group) override;

 private:
  // Optional; null means no candidates.
  economy::LifeManager* _lifeManager = nullptr;
};

// Works backwards from the end of infinite lives, where LifeNotificationProvider works forwards to
// a refill. It yields nothing unless infinite lives are running.
class InfiniteLifeNotificationProvider final : public GeneralMultiNotificationProvider<app::InfiniteLifeNotificationConfig> {
 public:
  void Inject(di::Injector& in);

 protected:
  const std::vector<app::InfiniteLifeNotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.infiniteLifeNotifications;
  }
  std::optional<NotificationInfo> GetNotificationInfo(const app::InfiniteLifeNotificationConfig& config,
                                                      const app::NotificationGroupConfig& group) override;

 private:
  economy::LifeManager* _lifeManager = nullptr;
};

// Times its window by the hours remaining before an active offer's deadline, and can be narrowed
// to offers with or without discounted packages. An offer without a deadline gives no candidate.
// The smallest and largest discount become the text arguments, in that order.
class OfferNotificationProvider final : public GeneralMultiNotificationProvider<app::OfferNotificationConfig> {
 public:
  void Inject(di::Injector& in);

 protected:
  const std::vector<app::OfferNotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.offerNotifications;
  }
  std::optional<NotificationInfo> GetNotificationInfo(const app::OfferNotificationConfig& config,
                                                      const app::NotificationGroupConfig& group) override;

 private:
  // Optional; null means no candidates for any offer type.
  economy::OfferManager* _offerManager = nullptr;
};

// Follows a date in the saved data, not a running event, which is why it sits on the saved-data
// base although its configurations are stored with the live events.
class ChainOfferFinalScenarioNotificationProvider final
    : public PlayerDataNotificationProvider<app::ChainOfferFinalScenarioNotificationConfig> {
 protected:
  const std::vector<app::ChainOfferFinalScenarioNotificationConfig>& GetNotificationConfigs(
      const app::NotificationGroupConfig& group) const override {
    return group.liveEventNotifications.chainOfferFinalScenarioNotifications;
  }
  std::optional<NotificationInfo> GetNotificationInfo(const app::ChainOfferFinalScenarioNotificationConfig& config,
                                                      const app::NotificationGroupConfig& group) override;
};

// The base decides whether the event is active and times the window from its end; this class adds
// only the conditions on the player's progress, golden ticket and claimed rewards.
class SeasonPassNotificationProvider final
    : public LiveEventNotificationProvider<app::SeasonPassNotificationConfig, live_events::SeasonPassManager> {
 public:
  // Extends the base injection, which supplies the optional event manager, with the saved data
  // that CanShow reads.
  void Inject(di::Injector& in);

 protected:
  const std::vector<app::SeasonPassNotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.liveEventNotifications.seasonPassNotifications;
  }
  // Every condition set in the configuration must hold; the first that fails rejects it.
  bool CanShow(const app::SeasonPassNotificationConfig& config) override;

 private:
  // Held here because the live-event base carries only the event manager, not the saved data.
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

// Adds a progress range and a cash range to the live-event base; both are inclusive and both must
// match.
class FashionGameNotificationProvider final
    : public LiveEventNotificationProvider<app::FashionGameNotificationConfig, live_events::FashionGameManager> {
 public:
  void Inject(di::Injector& in);

 protected:
  const std::vector<app::FashionGameNotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.liveEventNotifications.fashionGameNotifications;
  }
  bool CanShow(const app::FashionGameNotificationConfig& config) override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

// Needs no Inject of its own: the purchased cards are read through the manager that the base
// already holds.
class ChainOfferNotificationProvider final
    : public LiveEventNotificationProvider<app::ChainOfferNotificationConfig, economy::ChainOfferManager> {
 protected:
  const std::vector<app::ChainOfferNotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.liveEventNotifications.chainOfferNotifications;
  }
  // The configuration's step range is compared with the number of cards bought in a row from the
  // start of the active pack.
  bool CanShow(const app::ChainOfferNotificationConfig& config) override;
};

// A live event whose configurations are plain live-event notifications in one list of the group.
template <class Manager, std::vector<app::LiveEventNotificationConfig> app::LiveEventNotificationsConfig::*List,
          template <class, class> class Base = LiveEventNotificationProvider>
class PlainLiveEventNotificationProvider : public Base<app::LiveEventNotificationConfig, Manager> {
 protected:
  // List is a pointer to member fixed at compile time, so choosing the wrong list for a manager
  // still compiles. The reference returned points into the group, which must stay alive while it
  // is used.
  const std::vector<app::LiveEventNotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.liveEventNotifications.*List;
  }
};

using Lists = app::LiveEventNotificationsConfig;

// CanShow is not overridden here or in the other plain providers, so the base's default of true
// applies and an active event is enough for each configuration in the list.
class MedalRaceLiveEventNotificationProvider final
    : public PlainLiveEventNotificationProvider<live_events::MedalRaceManager, &Lists::medalRaceNotifications> {};
// Names the other base explicitly because its manager is read through IsActive and
// GetRemainingTime. The default base would look for IsEventActive and RemainingTime.
class NLLiveEventNotificationProvider final
    : public PlainLiveEventNotificationProvider<live_events::NLManager, &Lists::nLNotifications,
                                                NewLiveEventNotificationProvider> {};
// The list and the manager go by different names here: the magic box configurations are driven by
// PrizeInBoxManager.
class MagicBoxLiveEventNotificationProvider final
    : public PlainLiveEventNotificationProvider<live_events::PrizeInBoxManager, &Lists::magicBoxNotifications> {};
class DoubleCoinLiveEventNotificationProvider final
    : public PlainLiveEventNotificationProvider<economy::DoubleCoinManager, &Lists::doubleCoinNotifications> {};
class EndlessTreasureLiveEventNotificationProvider final
    : public PlainLiveEventNotificationProvider<economy::EndlessTreasureManager, &Lists::endlessTreasureNotifications> {};
class TeamsTournamentLiveEventNotificationProvider final
    : public PlainLiveEventNotificationProvider<teams::TeamsTournamentManager, &Lists::teamsTournamentNotifications> {};
class ParrotLiveEventNotificationProvider final
    : public PlainLiveEventNotificationProvider<live_events::ParrotEventManager, &Lists::parrotNotifications> {};
class RocketCannonLiveEventNotificationProvider final
    : public PlainLiveEventNotificationProvider<live_events::RocketCannonManager, &Lists::rocketCannonNotifications> {};
class SquidGameLiveEventNotificationProvider final
    : public PlainLiveEventNotificationProvider<live_events::SquidGameManager, &Lists::squidGameNotifications> {};
// Despite its name it uses the default base, so its manager is read through IsEventActive and
// RemainingTime. It has its own list, separate from that of
// SquidGameLiveEventNotificationProvider.
class NewSquidGameLiveEventNotificationProvider final
    : public PlainLiveEventNotificationProvider<live_events::NewSquidGameManager, &Lists::newSquidGameNotifications> {};
class LuckyBetLiveEventNotificationProvider final
    : public PlainLiveEventNotificationProvider<economy::LuckyBetManager, &Lists::luckyBetNotifications> {};
class MissionsLiveEventNotificationProvider final
    : public PlainLiveEventNotificationProvider<live_events::MissionsManager, &Lists::missionsNotifications> {};

// The progressive discount runs on its saved client record rather than on the live-event base.
class ProgressiveDiscountLiveEventNotificationProvider final
    : public PlayerDataNotificationProvider<app::LiveEventNotificationConfig> {
 public:
  // Fetches the discount manager in addition to the saved data supplied by the base.
  void Inject(di::Injector& in);

 protected:
  const std::vector<app::LiveEventNotificationConfig>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const override {
    return group.liveEventNotifications.progressiveDiscountNotifications;
  }
  // The manager only answers whether the event is active; the time left is worked out from the
  // saved start and duration. The window is then built by the same LiveEventNotificationInfo as
  // for the other live events.
  std::optional<NotificationInfo> GetNotificationInfo(const app::LiveEventNotificationConfig& config,
                                                      const app::NotificationGroupConfig& group) override;

 private:
  // Optional; null means no candidates, whatever the saved record holds.
  economy::ProgressiveDiscountManager* _progressiveDiscountManager = nullptr;
};

}  // namespace tilvane::analytics
