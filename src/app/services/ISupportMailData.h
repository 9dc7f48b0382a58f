// The player's figures that the support mail carries, from the saved data and the team. The data store
// and the teams sit above this library, so the composition hands in this front.
#pragma once
#include <string>

namespace tilvane::app {

struct SupportMailFacts {
  std::string playerName;
  int currentLevel = 0;
  int lastDoneTask = 0;
  int coins = 0;
  int stars = 0;
  int purchaseAmount = 0;
  int purchaseCount = 0;
  std::string lastPurchasedPackage;
};

class ISupportMailData {
 public:
  virtual ~ISupportMailData() = default;
  [[nodiscard]] virtual SupportMailFacts Facts() const = 0;
  // Empty when the player is in no team.
  [[nodiscard]] virtual std::string TeamName() const = 0;
};

}  // namespace tilvane::app
