// The base of the sponsored placements: each picks its entry of the sponsors' configuration and is active
// while the entry's timing runs, on builds at least as new as the entry asks and never in the isolate mode.
// The configuration is evaluated at Initialize and again whenever the hybrid configuration updates the
// family: the manager first deactivates, then, with an entry, follows its timing, checked once a second on
// the game clock. An occurrence of the timing that has not been active before is a new activation; the
// start of the last one activated is saved per placement, so a restart inside the same occurrence is not new.
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/di/Lifecycle.h"
#include "server/SponsorConfig.h"

namespace tilvane::app {
struct BuildConfigs;
class IsolateModeManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::server {

class HybridConfigManager;

class BaseSponsoringManager : public di::IInitializable, public di::IDisposable {
 public:
  static constexpr double TimerPollSeconds = 1.0;

  BaseSponsoringManager();
  ~BaseSponsoringManager() override;
  void Inject(di::Injector& in);

  void Initialize() override;
  void Dispose() override;

  bool IsActive() const { return _isActive; }
  // The family's record now; null when it is not configured.
  std::shared_ptr<const SponsorConfig> GetSponsorConfig() const;

  // The occurrence of the timing that runs at the Unix time, by its start; none between or after runs.
  static std::optional<std::int64_t> RunningOccurrence(const SponsoringTimingConfig& timing, std::int64_t now);

 protected:
  // This placement's entry; null for none.
  virtual const BaseSponsoringConfig* GetConfig(const SponsorConfig& sponsorConfig) = 0;
  // The name its activations are saved under.
  virtual std::string GetActivationKey() const = 0;
  virtual void OnActivation(bool newActivation) = 0;
  virtual void OnDeactivation() = 0;

  // Calls OnActivation or OnDeactivation when the active flag changes.
  void UpdateActivation(bool active, bool newActivation);

  HybridConfigManager* _hybridConfigManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;

 private:
  void Evaluate();
  void Tick();
  async::Task<> RunTimer(std::uint64_t generation);

  const app::BuildConfigs* _buildConfigs = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  std::optional<SponsoringTimingConfig> _timing;
  std::optional<async::Task<>> _timer;
  std::uint64_t _timerGeneration = 0;
  std::uint64_t _configSubscription = 0;
  bool _isActive = false;
  bool _initialized = false;
};

}  // namespace tilvane::server
