// What the task list's two sponsored banners share: each is active while its entry of the sponsors'
// configuration runs, and shows one of the entry's items, drawn at each activation and kept until the next
// one (a configuration update re-evaluates the entry, so it draws again). The banners' images are
// downloaded while they are active. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "server/BaseSponsoringManager.h"

namespace tilvane::server {
class RemoteContentManager;
}

namespace tilvane::economy {

class TaskListBannerSponsoringBaseManager : public server::BaseSponsoringManager {
 public:
  void Inject(di::Injector& in);

 protected:
  void OnActivation(bool newActivation) override;
  void OnDeactivation() override {}

  // The item drawn for this activation; none while inactive or without items.
  template <class Item>
  std::optional<Item> Drawn(const std::vector<Item>& items) const {
    if (!IsActive() || items.empty()) return std::nullopt;
    return items[static_cast<std::size_t>(_draw % items.size())];
  }

 private:
  server::RemoteContentManager* _remoteContentManager = nullptr;
  std::uint64_t _draw = 0;
};

}  // namespace tilvane::economy
