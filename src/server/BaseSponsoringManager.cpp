/*
 * Drives the activation hooks of a derived placement from the timing of its configuration entry.
 * Evaluate picks the entry and starts a polling coroutine. Each poll runs Tick, which asks
 * RunningOccurrence about the current time and passes the answer to UpdateActivation. The
 * coroutine and Evaluate share _timing and _timerGeneration, which decide whether a loop goes on.
 */
#include "server/BaseSponsoringManager.h"

#include <map>
#include <typeindex>

#include "app/config/BuildConfigs.h"
#include "app/services/IsolateModeManager.h"
#include "platform/async/Waits.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "server/HybridConfigManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SponsoringData.h"

namespace tilvane::server {

BaseSponsoringManager::BaseSponsoringManager() = default;
BaseSponsoringManager::~BaseSponsoringManager() = default;

void BaseSponsoringManager::Inject(di::Injector& in) {
  in.Optional(_hybridConfigManager).Optional(_playerPrefsManager).Optional(_buildConfigs).Optional(_isolateModeManager);
}

void BaseSponsoringManager::Initialize() {
  if (_initialized) return;
  _initialized = true;
  if (_hybridConfigManager)
    _configSubscription = _hybridConfigManager->OnConfigUpdated.Add([this](std::type_index type) {
      if (type == std::type_index(typeid(SponsorConfig))) Evaluate();
    });
  Evaluate();
}

void BaseSponsoringManager::Dispose() {
  if (_hybridConfigManager && _configSubscription) _hybridConfigManager->OnConfigUpdated.Remove(_configSubscription);
  _configSubscription = 0;
  // A coroutine that still resumes after this finds _timing empty, so Tick returns and its loop
  // ends.
  _timer.reset();
  _timing.reset();
  _initialized = false;
}

std::shared_ptr<const SponsorConfig> BaseSponsoringManager::GetSponsorConfig() const {
  return _hybridConfigManager ? _hybridConfigManager->GetConfig<SponsorConfig>() : nullptr;
}

std::optional<std::int64_t> BaseSponsoringManager::RunningOccurrence(const SponsoringTimingConfig& timing, std::int64_t now) {
  if (timing.end <= timing.start || now < timing.start) return std::nullopt;
  std::int64_t start = timing.start;
  if (timing.intervalDays > 0) {
    const std::int64_t period = static_cast<std::int64_t>(timing.intervalDays) * 24 * 60 * 60;
    // Whole periods are added to the first start. With start 1000, end 4600, one day and now
    // 90000, 89000 / 86400 gives 1, so the run starts at 87400 and ends before 91000. An interval
    // of zero leaves the single first run.
    start += (now - timing.start) / period * period;
  }
  if (now >= start + (timing.end - timing.start)) return std::nullopt;
  return start;
}

void BaseSponsoringManager::Evaluate() {
  // Tick does nothing while the flag is set, so it is cleared first to let a changed entry
  // activate afresh.
  UpdateActivation(false, false);
  _timer.reset();
  _timing.reset();
  if (_isolateModeManager && _isolateModeManager->IsIOSIsolateModeActive()) return;
  const auto sponsorConfig = GetSponsorConfig();
  if (!sponsorConfig) return;
  const BaseSponsoringConfig* config = GetConfig(*sponsorConfig);
  if (!config) return;
  // Without build configs the version counts as 0.
  if (config->minVersionCode > (_buildConfigs ? _buildConfigs->versionCode : 0)) return;
  _timing = config->timing;
  Tick();
  // The raised generation retires any older loop. The Tick above spares a running entry the first
  // second's wait.
  _timer.emplace(RunTimer(++_timerGeneration));
}

async::Task<> BaseSponsoringManager::RunTimer(std::uint64_t generation) {
  while (generation == _timerGeneration && _timing) {
    co_await async::DelayRealtime(TimerPollSeconds);
    // Evaluate may have run during the delay, and its new loop then does the polling.
    if (generation != _timerGeneration) break;
    Tick();
  }
}

void BaseSponsoringManager::Tick() {
  if (!_timing) return;
  const std::optional<std::int64_t> occurrence = RunningOccurrence(*_timing, core::Clock::Current().UnixSeconds());
  if (!occurrence) {
    UpdateActivation(false, false);
    return;
  }
  if (_isActive) return;
  // Without saved data each activation counts as new.
  bool newActivation = true;
  if (_playerPrefsManager && _playerPrefsManager->SponsoringData) {
    storage::SponsoringData& data = *_playerPrefsManager->SponsoringData;
    std::map<std::string, std::int64_t> activations = data.SponsoringEventActivations();
    const auto found = activations.find(GetActivationKey());
    newActivation = found == activations.end() || found->second != *occurrence;
    if (newActivation) {
      activations[GetActivationKey()] = *occurrence;
      data.SetSponsoringEventActivations(activations);
    }
  }
  UpdateActivation(true, newActivation);
}

void BaseSponsoringManager::UpdateActivation(bool active, bool newActivation) {
  if (active == _isActive) return;
  // Set before the hook, so IsActive already shows the new state inside it.
  _isActive = active;
  if (active)
    OnActivation(newActivation);
  else
    OnDeactivation();
}

}  // namespace tilvane::server
