// The bundles the next mini-game level needs (priority 10), and ahead of them the preload of the levels
// from a few back on (priority 0). Both key sets only grow during a run: labels of earlier levels stay in
// (they are downloaded already and count in the progress). The key-set id is the next level index, "null"
// when there is none; then nothing is added.
#pragma once
#include <optional>
#include <set>
#include <string>

#include "server/RemoteContentProvider.h"

namespace tilvane::app {
struct RequiredRemoteContentConfig;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

class IMiniGameNextLevel;

class MiniGameRemoteContentProvider : public RemoteContentProvider {
 public:
  static constexpr int Priority = 10;

  MiniGameRemoteContentProvider() = default;
  // Made directly (tests); both must outlive the provider.
  MiniGameRemoteContentProvider(IMiniGameNextLevel& miniGame, const app::RequiredRemoteContentConfig& config)
      : _miniGame(&miniGame), _config(&config) {}
  void Inject(di::Injector& in);

  RemoteContentType GetRemoteContentType() override { return RemoteContentType::Bundle; }
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
  int GetPriority() override { return Priority; }

 protected:
  std::optional<int> NextLevelIndex();
  const app::RequiredRemoteContentConfig* Config() const { return _config; }
  std::set<std::string> _keys;

 private:
  IMiniGameNextLevel* _miniGame = nullptr;
  const app::RequiredRemoteContentConfig* _config = nullptr;
};

}  // namespace tilvane::server
