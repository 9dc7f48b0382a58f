// Warns a player about to give up a level of what the loss would cost in the running live events. A
// request picks the warnings that apply (the single-event ones by urgency, capped by the design's
// `customWarningCount`, then the combined cards) and shows them one after another, each closed by the
// player. A level scene without warning entities answers with `WarningsToShow` (false unless a test or a
// driver sets it) and shows nothing.
//
// When no entity applies, the level falls back on the core game's live events: the card of the first event
// taking part in the level (CoreGameLiveEventsManager.ShowWarning) is shown alone, as a sequence of one,
// unless one of the entities is that event's own (it has already weighed the loss) or the event's kind has
// no card (the help-teammate event).
#pragma once
#include <cstdint>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "board/systems/LevelSceneManagers.h"

namespace tilvane::board {
class LevelEndingData;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class CoreGameLiveEventsManager;
}

namespace tilvane::level {

class BaseWarningController;
class BaseWarningEntity;

class WarningSystemManager : public board::IWarningSystemManager {
 public:
  virtual ~WarningSystemManager() = default;

  // Takes the scene's bound entities and the design's cap.
  void Inject(di::Injector& in);

  // The level scene's entities, in their binding order, and the design's cap.
  void SetWarnings(std::vector<BaseWarningEntity*> warnings, std::int32_t customWarningCount);
  void SetCoreGameLiveEvents(live_events::CoreGameLiveEventsManager* coreGameLiveEvents) {
    _coreGameLiveEvents = coreGameLiveEvents;
  }

  // True when it has put a warning on screen; false when a sequence is already running or nothing applies.
  bool FindAndDisplayWarnings(app::CoreLevelContext context, const board::LevelEndingData& ending) override;
  bool IsAnyWarningAvailable(app::CoreLevelContext context, const board::LevelEndingData& ending);
  // Shows the next warning, or ends the sequence when none is left.
  void ShowNextWarning();
  // Ends the sequence; the warning on screen, if any, closes.
  void ResetWarningSystem();
  std::size_t GetRemainingWarningsCount() const { return _eligibleWarnings.size(); }
  BaseWarningController* CurrentDisplayingWarning() const { return _currentDisplayingWarning; }
  bool IsShowingWarnings() const { return _isShowingWarnings; }

  // A warning card has faded out: the next one follows, unless the sequence was ended meanwhile.
  void OnWarningClosed(BaseWarningController* warning);

  bool WarningsToShow = false;
  std::vector<app::CoreLevelContext> Requests;

 private:
  bool HasCoreGameWarning(app::CoreLevelContext context) const;
  bool ShowCoreGameWarning(app::CoreLevelContext context);

  std::vector<BaseWarningEntity*> _warnings;
  live_events::CoreGameLiveEventsManager* _coreGameLiveEvents = nullptr;
  std::int32_t _customWarningCount = 0;
  std::vector<BaseWarningEntity*> _eligibleWarnings;
  BaseWarningController* _currentDisplayingWarning = nullptr;
  bool _isShowingWarnings = false;
};

}  // namespace tilvane::level
