// Starts the analytics and push services once the player has accepted the terms: checks the device's
// platform services, lets the SDK check its dependencies (on its worker thread), switches analytics
// collection on, routes push messages to the message manager, and subscribes the device to its own store's
// push topic (and off the others') once its token arrives. The worker's answers wait in a small shared
// record until the next frame takes them on the main thread. Runs once per process.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/services/PushServices.h"

namespace tilvane::app {
struct BuildConfigs;
class ProjectData;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::analytics {

class FirebaseEventHelper;
class NotificationMessageManager;

class FirebaseServicesInitializer : public engine::Component {
 public:
  ~FirebaseServicesInitializer() override;
  void Inject(di::Injector& in);
  void Start() override;
  void Update() override;

 private:
  // What the worker threads hand over; shared so that a late answer never reaches a destroyed component.
  struct Answers {
    std::atomic<int> dependencyStatus{-1};
    std::mutex mutex;
    std::optional<std::string> token;
  };

  void Initialize();
  void StartServices();
  void UpdateTopics();

  app::ProjectData* _projectData = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  NotificationMessageManager* _notificationMessageManager = nullptr;
  FirebaseEventHelper* _firebaseEventHelper = nullptr;
  std::shared_ptr<Answers> _answers = std::make_shared<Answers>();
  std::optional<std::uint64_t> _termsSubscription;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _initialized = false;
  bool _dependenciesHandled = false;
};

// The crash-report service needs nothing of the game beyond its SDK.
class CrashlyticsInit : public engine::Component {};

}  // namespace tilvane::analytics
