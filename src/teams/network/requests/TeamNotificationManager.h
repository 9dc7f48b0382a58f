// Listens to the backend's notifications for the team feature: a code other than UserKickedNotification is
// logged as not recognised, that code itself is left alone. The composition binds it nowhere.
#pragma once
#include <cstdint>

#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}

namespace tilvane::teams {

class TeamNotificationManager : public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

 private:
  server::ServerData* _serverData = nullptr;
  std::uint64_t _onConnect = 0;
  std::uint64_t _onNotification = 0;
};

}  // namespace tilvane::teams
