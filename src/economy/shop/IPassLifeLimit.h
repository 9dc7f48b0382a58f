// The passes as the lives ask them: a bought pass may raise the life limit for its season. The pass events
// answer, bound in the composition; the reward pass is asked before the season pass.
#pragma once
#include <optional>

namespace tilvane::economy {

class IPassLifeLimit {
 public:
  virtual ~IPassLifeLimit() = default;
  // The raised limit while a pass has raised it; none otherwise.
  virtual std::optional<int> GetRaisedLifeLimit() const = 0;
};

}  // namespace tilvane::economy
