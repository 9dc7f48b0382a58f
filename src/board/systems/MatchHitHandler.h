// The hits of the frame's patterns, each pattern one group and one match sound: every piece's slot and
// stack take a direct Match hit, which spreads side hits to the neighbours of pieces that propagate them.
// Pieces of an explosive pattern are marked as patterned and fly to its key slot.
#pragma once
#include "board/systems/HitHandler.h"

namespace tilvane::app {
class CoreSfxManager;
}

namespace tilvane::board {

class MatchData;

class MatchHitHandler : public HitHandler {
 public:
  void Inject(di::Injector& in);

  void Initialize() override;
  void GenerateHits() override;

 private:
  app::CoreSfxManager* _coreSfxManager = nullptr;
  MatchData* _matchData = nullptr;
};

}  // namespace tilvane::board
