// Adjust's pin-puzzle events: each operation sends its in-house map with its token.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/IMiniGameEvenEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaMiniGameEvent;

class AdjustMiniGameEventEmitter final : public IMiniGameEvenEmitter {
 public:
  AdjustMiniGameEventEmitter() = default;
  AdjustMiniGameEventEmitter(AdjustEventHelper& helper, NuvelaMiniGameEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnLoadMatch(int loseCount, std::optional<int> levelNumber) override;
  void OnWinLevel(bool isSkipped, int retryCount, std::optional<int> levelNumber) override;
  void OnLoseLevel(int retryCount, std::optional<int> levelNumber) override;
  void OnExit(std::optional<int> levelNumber) override;
  void ResultChoices(std::optional<int> levelNumber) override;

 private:
  AdjustEventHelper* _helper = nullptr;
  NuvelaMiniGameEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
