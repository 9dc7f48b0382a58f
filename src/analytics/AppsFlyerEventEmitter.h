// Starts the edition's second attribution service once the player has accepted the terms: with the
// developer key (a setting, sdk.json "appsFlyerDevKey" or TILVANE_APPSFLYER_DEV_KEY, never in code) and the
// debug switch (sdk.json "appsFlyerDebug"). Without a key it stays unstarted and one warning says so. Owns the
// service's client (the stand-in that records every call); the edition's emitters send through it, and no
// failure of the service leaves them.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/di/Lifecycle.h"
#include "platform/services/AnalyticsServiceStandIns.h"

namespace tilvane::app {
class ProjectData;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::analytics {

class AppsFlyerEventEmitter : public di::IInitializable, public di::IDisposable {
 public:
  ~AppsFlyerEventEmitter() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override { Unsubscribe(); }

  // Logs "[AppsFlyer]: " + operation, then sends; a failure of the service is logged, never thrown.
  void Send(const char* operation, const std::string& event, const std::map<std::string, std::string>& values = {});

  services::SecondAttributionService& Service() { return *_service; }

 private:
  void Unsubscribe();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::ProjectData* _projectData = nullptr;
  std::unique_ptr<services::SecondAttributionService> _service;
  std::optional<std::uint64_t> _subscription;
  bool _warned = false;
};

}  // namespace tilvane::analytics
