// The board is played: entering hands it to the scheduler (built on the first entry only), leaving stops
// input, hints and shuffling.
#pragma once
#include "app/services/IStateEntity.h"

namespace tilvane::board {
class GameplayManager;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::level {

class GameplayState final : public app::IStateEntity {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

 private:
  board::GameplayManager* _gameplayManager = nullptr;
};

}  // namespace tilvane::level
