/*
 * Turns saved player data and manager state into notification candidates, one configuration at a
 * time. A provider returns nullopt when its manager is absent, its feature is inactive or the
 * configuration's conditions fail; otherwise it fills in a time window, text arguments or both.
 * Instants are local wall-clock time in whole seconds, so stored dates and UTC deadlines are
 * converted before they are combined. The CanShow overrides run from the live-event base, after it
 * has checked the manager and the event. The lucky wheel provider also writes a saved stamp, so
 * collecting candidates is not purely a read.
 */
#include "analytics/notifications/NotificationProviders.h"

#include <algorithm>
#include <string>

#include "app/config/DesignConfigs.h"
#include "app/services/DateTime.h"
#include "economy/offers/OfferManager.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/LuckyWheelManager.h"
#include "economy/shop/ProgressiveDiscountManager.h"
#include "live_events/framework/LiveEventTime.h"
#include "storage/BinaryDate.h"
#include "storage/CoreGameData.h"
#include "storage/FashionData.h"
#include "storage/LiveOpsData.h"
#include "storage/ResourcesData.h"
#include "storage/RewardData.h"
#include "storage/SeasonPassData.h"
#include "storage/TasksData.h"

namespace tilvane::analytics {
namespace {

using std::chrono::seconds;
using app::NotificationInstant;

// Fractions survive by going through seconds: 1.5 hours becomes 5400. Negative values are kept,
// which is what places an offset before its reference moment.
seconds Hours(double hours) { return seconds(std::llround(hours * 3600.0)); }

// A stored binary date as a local instant.
NotificationInstant LocalInstantOf(std::int64_t binary) {
  // The ticks are made local first and only then counted from the Unix epoch, so the result is
  // comparable with LocalNotificationNow. Integer division drops any fraction of a second.
  const app::DateTime local = storage::BinaryDate::ToDateTime(binary).ToLocalTime();
  return NotificationInstant(seconds((local.Ticks - app::DateTime::UnixEpochTicks) / app::DateTime::TicksPerSecond));
}

// Takes the info by value and hands back the changed copy, so a call can wrap InfoOf directly.
NotificationInfo Between(NotificationInfo info, NotificationInstant start, NotificationInstant stop) {
  info.startConstraint = start;
  info.stopConstraint = stop;
  return info;
}

}  // namespace

NotificationInstant LocalNotificationNow() {
  // Flooring to seconds lets the result be added to second-based durations and compared with
  // converted stored dates without leftover fractions.
  return std::chrono::floor<seconds>(core::Clock::Current().LocalNow());
}

NotificationInfo LiveEventNotificationInfo(const app::LiveEventNotificationConfig& config,
                                           const app::NotificationGroupConfig& group, seconds remaining) {
  // The end is rebuilt from a span of time, so callers may measure the remainder in UTC and still
  // get a local instant here.
  const NotificationInstant end = LocalNotificationNow() + remaining;
  NotificationInfo info;
  // Only the addresses are kept, so the configuration and the group must outlive the returned
  // info.
  info.config = &config.notification;
  info.cohortConfig = &group;
  // Each bound is set only when its switch is on, so a window may be open at either side. With 2
  // hours remaining and a minimum offset of -0.5, the window starts 1.5 hours from now.
  if (config.enableMinOffset) info.startConstraint = end + Hours(config.minDeactivationOffsetHours);
  if (config.enableMaxOffset) info.stopConstraint = end + Hours(config.maxDeactivationOffsetHours);
  return info;
}

std::optional<NotificationInfo> LevelBasedNotificationProvider::GetNotificationInfo(
    const app::LevelBasedNotificationConfig& config, const app::NotificationGroupConfig& group) {
  const int level = _playerPrefsManager->CoreGameData->CurrentLevel();
  // Both limits are inclusive: a range of 10 to 20 accepts levels 10 and 20.
  if (level < config.minLevel || level > config.maxLevel) return std::nullopt;
  NotificationInfo info = InfoOf(config.notification, group);
  info.textArguments = {std::to_string(level)};
  return info;
}

std::optional<NotificationInfo> TaskBasedNotificationProvider::GetNotificationInfo(
    const app::TaskBasedNotificationConfig& config, const app::NotificationGroupConfig& group) {
  const int stars = _playerPrefsManager->ResourcesData->Stars();
  const int task = _playerPrefsManager->TasksData->LastDoneTaskNumber();
  // Stars have a lower limit only, while the task number must lie within an inclusive range.
  if (stars < config.minStarsCount || task < config.minTaskNumber || task > config.maxTaskNumber) return std::nullopt;
  NotificationInfo info = InfoOf(config.notification, group);
  // Order matters to the texts: stars come first, the task number second.
  info.textArguments = {std::to_string(stars), std::to_string(task)};
  return info;
}

void LuckyWheelNotificationProvider::Inject(di::Injector& in) {
  PlayerDataNotificationProvider::Inject(in);
  in.Optional(_luckyWheelManager);
}

std::optional<NotificationInfo> LuckyWheelNotificationProvider::GetNotificationInfo(
    const app::LuckyWheelNotificationConfig& config, const app::NotificationGroupConfig& group) {
  if (_luckyWheelManager == nullptr) return std::nullopt;
  storage::RewardData& rewards = *_playerPrefsManager->RewardData;
  const NotificationInstant now = LocalNotificationNow();
  // With no time remaining this equals now, and the spin counts as available.
  const NotificationInstant available = now + _luckyWheelManager->GiveRemainingTime();
  const bool isAvailable = available <= now;

  // The stamp of an untouched free spin is kept up to date whatever follows.
  std::optional<NotificationInstant> stop;
  if (isAvailable) {
    if (config.canSpinAlready && config.canSpinAlreadyDeadlineHours != 0.0f) {
      // The stamp is written only while it is zero, so later passes keep the first moment and the
      // deadline does not slide. A stamp of 10:00 with a 24-hour deadline stops at 10:00 the next
      // day, however often this runs.
      if (rewards.FreeWheelUnusedLocalTime() == 0) rewards.SetFreeWheelUnusedLocalTime(storage::BinaryDate::LocalNow());
      stop = LocalInstantOf(rewards.FreeWheelUnusedLocalTime()) + Hours(config.canSpinAlreadyDeadlineHours);
    }
  } else if (rewards.FreeWheelUnusedLocalTime() != 0) {
    // Clearing the stamp while the spin is recharging makes the next free spin start a new
    // deadline.
    rewards.SetFreeWheelUnusedLocalTime(0);
  }

  // This check comes after the stamp handling, so returning here does not skip the update. A
  // configuration serves either the available or the recharging state, never both.
  if (!_luckyWheelManager->IsLuckyWheelActive() || isAvailable != config.canSpinAlready) return std::nullopt;
  NotificationInfo info = InfoOf(config.notification, group);
  info.startConstraint = available;
  // Stays empty for a recharging wheel or a zero deadline, leaving the window without an end.
  info.stopConstraint = stop;
  return info;
}

void DailyRewardNotificationProvider::Inject(di::Injector& in) {
  PlayerDataNotificationProvider::Inject(in);
  in.Optional(_designConfigs);
}

std::optional<NotificationInfo> DailyRewardNotificationProvider::GetNotificationInfo(
    const app::DailyRewardNotificationConfig& config, const app::NotificationGroupConfig& group) {
  const storage::RewardData& rewards = *_playerPrefsManager->RewardData;
  // Without design configurations the unlock level is 0.
  const int unlockLevel = _designConfigs != nullptr ? _designConfigs->DailyRewardUnlockLevel : 0;
  if (_playerPrefsManager->CoreGameData->CurrentLevel() < unlockLevel) return std::nullopt;
  // The configuration is for the next day of the streak: after 2 days in a row only dayNumber 3
  // matches. A zero time means there is no last reward to count from.
  if (rewards.DailyRewardDaysInARow() + 1 != config.dayNumber || rewards.LastDailyRewardTime() == 0) return std::nullopt;
  const NotificationInstant last = LocalInstantOf(rewards.LastDailyRewardTime());
  // The share is a position within the second 24 hours after the last reward: 0 gives 24 hours,
  // 0.5 gives 36 and 1 gives 48. Clamping keeps out-of-range shares inside that day.
  const auto dayShare = [](float share) { return Hours(24.0 * (1.0 + std::clamp(share, 0.0f, 1.0f))); };
  NotificationInfo info = Between(InfoOf(config.notification, group), last + dayShare(config.minTimeInAvailablePeriod),
                                  last + dayShare(config.maxTimeInAvailablePeriod));
  info.textArguments = {std::to_string(rewards.DailyRewardDaysInARow() + 1)};
  return info;
}

void LifeNotificationProvider::Inject(di::Injector& in) {
  GeneralNotificationProvider::Inject(in);
  in.Optional(_lifeManager);
}

std::optional<NotificationInfo> LifeNotificationProvider::GetNotificationInfo(const app::LifeNotificationConfig& config,
                                                                              const app::NotificationGroupConfig& group) {
  if (_lifeManager == nullptr) return std::nullopt;
  const int lives = _lifeManager->GetCurrentLives();
  const int target = config.notifyOnMaxLifeCount ? _lifeManager->GetMaximumLife() : config.lifeCount;
  // Besides skipping a reached target, this keeps the multiplier below from going negative.
  if (lives >= target) return std::nullopt;
  // The life now charging needs only its remaining time; the others need a full cooldown each.
  // With 2 lives, a target of 5, 10 minutes left and a 30-minute cooldown, that is 10 + 2 * 30 =
  // 70 minutes.
  NotificationInstant full = LocalNotificationNow() + _lifeManager->ChargeRemainingTime.Value() +
                             _lifeManager->GetCooldownTime() * (target - lives - 1);
  // Time left on infinite lives is added on top, moving the whole window later.
  if (_lifeManager->HasInfiniteLife.Value()) full += _lifeManager->InfiniteLifeRemainingTime.Value();
  return Between(InfoOf(config.notification, group), full + Hours(config.minOffsetHours),
                 full + Hours(config.maxOffsetHours));
}

void InfiniteLifeNotificationProvider::Inject(di::Injector& in) {
  GeneralNotificationProvider::Inject(in);
  in.Optional(_lifeManager);
}

std::optional<NotificationInfo> InfiniteLifeNotificationProvider::GetNotificationInfo(
    const app::InfiniteLifeNotificationConfig& config, const app::NotificationGroupConfig& group) {
  if (_lifeManager == nullptr || !_lifeManager->HasInfiniteLife.Value()) return std::nullopt;
  const NotificationInstant end = LocalNotificationNow() + _lifeManager->InfiniteLifeRemainingTime.Value();
  // The larger remainder gives the earlier bound, hence the maximum is passed first. Limits of 1
  // and 3 hours give a window from 3 hours to 1 hour before the end.
  return Between(InfoOf(config.notification, group), end - Hours(config.maxRemainingHours),
                 end - Hours(config.minRemainingHours));
}

void OfferNotificationProvider::Inject(di::Injector& in) {
  GeneralNotificationProvider::Inject(in);
  in.Optional(_offerManager);
}

std::optional<NotificationInfo> OfferNotificationProvider::GetNotificationInfo(const app::OfferNotificationConfig& config,
                                                                               const app::NotificationGroupConfig& group) {
  if (_offerManager == nullptr || !_offerManager->IsOfferActive(config.offerType)) return std::nullopt;
  const std::optional<app::DateTime> deadline = _offerManager->GetActiveOfferDeadline(config.offerType);
  if (!deadline) return std::nullopt;
  const std::vector<app::ShopPackage> packages = _offerManager->GetActiveOfferShopPackages(config.offerType);
  const auto discounted = [](const app::ShopPackage& p) { return p.DiscountPercentage != 0; };
  // An empty package list fails both this filter and the next, because none_of and all_of are true
  // for an empty range.
  if (config.hasNonZeroDiscount && std::none_of(packages.begin(), packages.end(), discounted)) return std::nullopt;
  if (config.hasZeroDiscount && std::all_of(packages.begin(), packages.end(), discounted)) return std::nullopt;

  // These stay 0 when there are no packages, since minmax_element would then return end iterators
  // that must not be dereferenced.
  int smallest = 0;
  int largest = 0;
  if (!packages.empty()) {
    const auto [low, high] = std::minmax_element(packages.begin(), packages.end(), [](const auto& a, const auto& b) {
      return a.DiscountPercentage < b.DiscountPercentage;
    });
    smallest = low->DiscountPercentage;
    largest = high->DiscountPercentage;
  }
  const app::DateTime local = deadline->ToLocalTime();
  const NotificationInstant end(seconds((local.Ticks - app::DateTime::UnixEpochTicks) / app::DateTime::TicksPerSecond));
  NotificationInfo info = Between(InfoOf(config.notification, group), end - Hours(config.maxRemainingHours),
                                  end - Hours(config.minRemainingHours));
  info.textArguments = {std::to_string(smallest), std::to_string(largest)};
  return info;
}

std::optional<NotificationInfo> ChainOfferFinalScenarioNotificationProvider::GetNotificationInfo(
    const app::ChainOfferFinalScenarioNotificationConfig& config, const app::NotificationGroupConfig& group) {
  const std::int64_t stored = _playerPrefsManager->LiveOpsData->ChainOfferFinalScenarioDateTime();
  // Zero marks a date that was not stored, so there is nothing to count the offsets from.
  if (stored == 0) return std::nullopt;
  const NotificationInstant at = LocalInstantOf(stored);
  return Between(InfoOf(config.notification, group), at + Hours(config.minOffsetHours), at + Hours(config.maxOffsetHours));
}

void SeasonPassNotificationProvider::Inject(di::Injector& in) {
  LiveEventNotificationProvider::Inject(in);
  in(_playerPrefsManager);
}

bool SeasonPassNotificationProvider::CanShow(const app::SeasonPassNotificationConfig& config) {
  storage::SeasonPassData& data = *_playerPrefsManager->SeasonPassData;
  const int step = data.SeasonPassStep();
  if (step < config.minStep || step > config.maxStep) return false;
  const std::vector<int>& normal = data.SeasonPassClaimedNormalRewards();
  const std::vector<int>& golden = data.SeasonPassClaimedGoldenRewards();
  const bool ticket = data.IsSeasonPassGoldenTicketPurchased();
  if (config.hasUnclaimedSteps) {
    // Claims are judged by list length, not content. At step 3, four normal entries count as fully
    // claimed and three do not; the golden list matters only when the ticket was purchased.
    const bool nothingLeft = step < static_cast<int>(normal.size()) && (!ticket || step < static_cast<int>(golden.size()));
    if (nothingLeft) return false;
  }
  using Ticket = app::SeasonPassNotificationGoldenTicketCondition;
  // Any other value of the condition leaves the ticket out of the decision.
  if (config.goldenTicket == Ticket::Purchased && !ticket) return false;
  if (config.goldenTicket == Ticket::NotPurchased && ticket) return false;
  // All conditions must hold, and an empty list passes. A condition can also demand that a step
  // has not been claimed.
  for (const app::SeasonPassNotificationClaimCondition& condition : config.claimConditions) {
    const std::vector<int>& claimed = condition.golden ? golden : normal;
    const bool isClaimed = std::find(claimed.begin(), claimed.end(), condition.step) != claimed.end();
    if (isClaimed != condition.claimed) return false;
  }
  return true;
}

void FashionGameNotificationProvider::Inject(di::Injector& in) {
  LiveEventNotificationProvider::Inject(in);
  in(_playerPrefsManager);
}

bool FashionGameNotificationProvider::CanShow(const app::FashionGameNotificationConfig& config) {
  const int step = _playerPrefsManager->FashionData->LastDoneTaskNumberInProgressBar();
  const int cash = _playerPrefsManager->ResourcesData->Cash();
  return config.minStep <= step && step <= config.maxStep && config.minCash <= cash && cash <= config.maxCash;
}

bool ChainOfferNotificationProvider::CanShow(const app::ChainOfferNotificationConfig& config) {
  // The manager is used without a null check because the base tests it before calling CanShow.
  const app::ChainOfferCardsPackConfig* pack = _liveEventManager->GetChainOfferActivePack();
  int bought = 0;
  if (pack != nullptr) {
    for (const app::ChainOfferCardConfig& card : pack->cardsConfigs) {
      // Only the unbroken run from the first card counts: bought, bought, not bought, bought gives
      // 2. Without an active pack the count is 0, which still passes if minStep allows it.
      if (!_liveEventManager->IsCardPurchased(card)) break;
      ++bought;
    }
  }
  return config.minStep <= bought && bought <= config.maxStep;
}

void ProgressiveDiscountLiveEventNotificationProvider::Inject(di::Injector& in) {
  PlayerDataNotificationProvider::Inject(in);
  in.Optional(_progressiveDiscountManager);
}

std::optional<NotificationInfo> ProgressiveDiscountLiveEventNotificationProvider::GetNotificationInfo(
    const app::LiveEventNotificationConfig& config, const app::NotificationGroupConfig& group) {
  if (_progressiveDiscountManager == nullptr || !_progressiveDiscountManager->CheckEventActivation()) return std::nullopt;
  const live_events::LiveEventClientData& client = _playerPrefsManager->LiveOpsData->ProgressiveDiscountLiveEventClientData();
  // An unset start or an end already in the past leaves zero, so the configured offsets then count
  // from now.
  seconds remaining(0);
  if (client.startTime != 0) {
    // Start and current time are both taken in UTC here; the difference is a plain span that
    // LiveEventNotificationInfo adds to local time.
    const core::TimePoint end = live_events::FromBinaryDate(client.startTime) + std::chrono::hours(client.duration);
    remaining = std::max(seconds(0), live_events::WholeSeconds(end - core::Clock::Current().UtcNow()));
  }
  return LiveEventNotificationInfo(config, group, remaining);
}

}  // namespace tilvane::analytics
