// A story task a sponsor delivers by download: the sponsors' configuration names the task's definition file
// and its background images; once all are in the download cache, and while the player's level and last done
// task lie in the configured ranges, the map plays the task once by itself.
//
// The first configuration seen in a run stays in use for the run. A new activation of the placement forgets
// which deliveries were seen, so the task can be shown again; deactivation drops the task and deletes its
// cached definition, which a later run of the placement downloads again. A downloaded definition is data: it is read into a fresh task model and checked as any
// task is before it plays (step types, web addresses); one that fails the check is never offered, and its
// faults are logged once. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "meta/map/tasks/TaskModel.h"
#include "platform/di/Interfaces.h"
#include "server/BaseSponsoringManager.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::render {
struct Sprite;
}
namespace tilvane::server {
class HttpDownloadAdapter;
class RemoteContentDownloadManager;
class RemoteContentManager;
}  // namespace tilvane::server

namespace tilvane::meta {

class RemoteTaskManager : public server::BaseSponsoringManager {
 public:
  static constexpr const char* ActivationKey = "RemoteTask";

  void Inject(di::Injector& in);
  void Dispose() override;

  bool ShouldShowTask() const;
  // The downloaded task; null while its file is not cached, or when it cannot be read or played.
  std::shared_ptr<const TaskModel> GetTaskModel();
  // Records that the player has seen the task (saved) and reports it.
  void OnRemoteTaskSeen();
  bool TaskHasOpenLinkStep();
  std::shared_ptr<render::Sprite> GetBackgroundImage(const std::string& url);
  bool IsContentReady() const { return _isContentReady; }
  const server::RemoteTaskConfig* Config() const { return _config ? &*_config : nullptr; }

 protected:
  const server::BaseSponsoringConfig* GetConfig(const server::SponsorConfig& sponsorConfig) override;
  std::string GetActivationKey() const override { return ActivationKey; }
  void OnActivation(bool newActivation) override;
  void OnDeactivation() override;

 private:
  void OnDownloadFinished(std::type_index providerType);
  void Unsubscribe();

  server::HttpDownloadAdapter* _httpDownloadAdapter = nullptr;
  server::RemoteContentManager* _remoteContentManager = nullptr;
  server::RemoteContentDownloadManager* _remoteContentDownloadManager = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  std::optional<server::RemoteTaskConfig> _config;
  std::shared_ptr<const TaskModel> _taskModel;
  bool _taskRefused = false;  // the cached file was read and refused: not read again
  std::uint64_t _downloadSubscription = 0;
  bool _isContentReady = false;
};

}  // namespace tilvane::meta
