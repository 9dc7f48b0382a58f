// The hits of the frame's patterns, each pattern one group and one match sound: every piece's slot and
// stack take a direct Match hit, which spreads side hits to the neighbours of pieces that propagate them.
// Pieces of an explosive pattern are marked as patterned and fly to its key slot.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "board/model/core/SlotSet.h"
#include "board/systems/HitHandler.h"

namespace tilvane::app {
class CoreSfxManager;
}

namespace tilvane::board {

class MatchData;
class Pattern;

class MatchHitHandler : public HitHandler {
 public:
  void Inject(di::Injector& in);

  void Initialize() override;
  void GenerateHits() override;

 private:
  [[gnu::noinline]] void GeneratePatternHits();
  // The cells of the pattern's pieces, in a set kept by the handler.
  const std::shared_ptr<SlotSet>& CauseSetOf(const Pattern& pattern);

  app::CoreSfxManager* _coreSfxManager = nullptr;
  MatchData* _matchData = nullptr;
  // Cause sets kept from step to step; those no hit holds are filled again, from the front each step.
  std::vector<std::shared_ptr<SlotSet>> _causeSets;
  std::size_t _nextCauseSet = 0;
  std::vector<SlotSet::node_type> _spareNodes;
};

}  // namespace tilvane::board
