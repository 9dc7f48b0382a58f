// Praises strong moves. Certain explosive combinations show the combination message where they go off; a
// double rainbow shows the well-done message at its cell; and one move that gathers more than nine goal pieces, or
// more than one drop-down piece, shows the well-done message once. The counts start anew with every move. Runs
// late in the step, so that it sees every combination and goal piece of the step.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class IEncouragementPresentationHandler;

class EncouragementData;
class ExplosionActivationData;
class UserActionData;

class EncouragementSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

 private:
  void ResetEncouragementScores();
  void TryShowCombinationExplosionEncouragement();
  void TryShowCollectedTargetsEncouragement();

  IEncouragementPresentationHandler* _presentationHandler = nullptr;
  UserActionData* _userActionData = nullptr;
  EncouragementData* _encouragementData = nullptr;
  ExplosionActivationData* _explosionActivationData = nullptr;
};

}  // namespace tilvane::board
