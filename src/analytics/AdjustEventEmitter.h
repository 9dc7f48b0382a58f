// Starts the attribution service once the player has accepted the terms: at initialisation when they were
// accepted in an earlier run, else as soon as the acceptance is announced (no restart needed). The service is
// started with the build's adjustAppToken in its production environment; without a token it stays unstarted
// and one warning says so. Owns the attribution service's client (the stand-in that records every event).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/di/Lifecycle.h"
#include "platform/services/AnalyticsServiceStandIns.h"

namespace tilvane::app {
struct BuildConfigs;
class ProjectData;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::analytics {

class AdjustEventEmitter : public di::IInitializable, public di::IDisposable {
 public:
  AdjustEventEmitter() = default;
  // Made directly (tests); none of the objects is owned.
  AdjustEventEmitter(storage::PlayerPrefsManager& prefs, app::ProjectData& projectData,
                     const app::BuildConfigs& buildConfigs, services::AnalyticsRecorder& recorder);
  ~AdjustEventEmitter() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  services::AttributionService& Service() { return *_service; }

 private:
  void Unsubscribe();

  storage::PlayerPrefsManager* _prefs = nullptr;
  app::ProjectData* _projectData = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  std::unique_ptr<services::AttributionService> _service;
  std::optional<std::uint64_t> _subscription;
  bool _warned = false;
};

}  // namespace tilvane::analytics
