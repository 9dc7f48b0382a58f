// Shows the player a move once the board has been still for a while. After the configured number of stable
// frames it starts the hint search on a worker thread, polls it each frame and, when it has finished, picks the
// hint: in a tutorial only a pattern lying wholly on the step's highlighted slots; otherwise the best
// explosive-making move (by kind, then by hint points, ties broken at random), else a plain match, else two
// neighbouring explosives to combine, else one explosive to fire. With nothing to show outside a tutorial it
// asks for a shuffle. Any instability, any new piece or a region change cancels the search (waiting for its
// thread to stop before anything on the board moves), takes the hint down and clears what was found.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/data/PatternType.h"
#include "board/model/entities/Pattern.h"
#include "board/presentation/Hint.h"
#include "board/systems/HintPatternFinder.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board {

class IHintPresentationHandler;

class BoardOperationsValidator;
class BoardStabilityHandler;
class FrameStabilityData;
class HintData;
class TutorialData;

enum class HintSystemState : std::int32_t { Ready = 0, NotReady = 1 };

class HintSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Reset() override;
  void OnRegionChange(const Region* region) override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  // Back to waiting: cancels and joins the search, takes the hint down and forgets what was found.
  void ResetSystem();

  HintSystemState State() const { return _hintSystemState; }
  // The hint last handed to the presentation.
  const board::Hint& CurrentHint() const { return _hint; }
  // The search walks on the main thread: for a player with no frame to keep, such as the headless bot.
  void SearchOnCallingThread(bool onCallingThread);
  // The finder its searches run on: while none is under way (HintPatternFinder::IsSearching), another player of
  // the same board may search on it, reusing the walk it keeps, and the system's next search finds what it would.
  HintPatternFinder& Finder() { return *_hintPatternFinder; }

 private:
  void ProcessHintNotReadyState();
  void ProcessHintReadyState();
  bool GetHintPattern();
  void TryFindExplosiveHint(Slot* slot);
  void AddExplosiveItemHint(Slot* slot);
  bool TryGetTutorialHint();
  bool TryGetNonSimplePatternHint();
  bool TryGetPatternHint(PatternType patternType);
  const std::shared_ptr<Pattern>& GetPatternWithHighestPoint(const std::vector<const std::shared_ptr<Pattern>*>& patterns);
  bool TryGetSimplePatternHint();
  bool TryGetCombinationExplosiveHint();
  bool TryGetSingleExplosiveHint();
  bool GetHintFromPattern(const Pattern& pattern);
  static bool TopIsExplosive(const Slot* slot);
  // As HintData::Clear leaves it.
  static bool IsClear(const HintData& data);
  // Stops the search and the hint shown, and clears the hint record. Out of line: most frames of a moving board
  // find it all down already.
  [[gnu::noinline]] void TakeDown();
  bool Contains(const std::vector<Slot*>& slots, const Slot* slot) const;

  HintPatternFinder* _hintPatternFinder = nullptr;
  IHintPresentationHandler* _hintPresentationHandler = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  BoardOperationsValidator* _boardOperationsValidator = nullptr;
  const app::Match3PresentationParameters* _parameters = nullptr;
  FrameStabilityData* _frameStabilityData = nullptr;
  HintData* _hintData = nullptr;
  TutorialData* _tutorialData = nullptr;
  HintSystemState _hintSystemState = HintSystemState::NotReady;
  board::Hint _hint;
  // Taken down, and no hint handed to the presentation since.
  bool _down = false;
  // Reused lists for the picks, so that a warm frame allocates nothing.
  std::vector<const std::shared_ptr<Pattern>*> _candidates;
  std::vector<const std::shared_ptr<Pattern>*> _best;
};

}  // namespace tilvane::board
