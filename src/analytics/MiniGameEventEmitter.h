// The mini-game events of the analytics facade, passed to every analytics service.
#pragma once
#include <optional>
#include <vector>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class IMiniGameEvenEmitter;

class MiniGameEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnLoadMatch(int loseCount, std::optional<int> levelNumber);
  void OnWinLevel(bool isSkipped, int retryCount, std::optional<int> levelNumber);
  void OnLoseLevel(int retryCount, std::optional<int> levelNumber);
  void OnExit(std::optional<int> levelNumber);

 private:
  std::vector<IMiniGameEvenEmitter*> _emitters;
};

}  // namespace tilvane::analytics
