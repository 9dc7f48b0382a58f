// Application-wide object of the live events; it starts with the application, ends with the application.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>
#include <vector>

#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::live_events {

class NLManager : public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  // Whether the saved event runs (its state is Active).
  bool IsActive() const;
  // Raises the player's medals to `medals`, never lowers them (a restored account keeps its best). Until the
  // event's ranking arrives with its feature they are kept here.
  void SetMedals(int medals);
  int Medals() const { return _medals; }

  // Starts the event's level data afresh (a level left before any move).
  virtual void InitializeData() {}
  // Until the event arrives, a won level's medals are only recorded here.
  void OnNLWin(int medals, const std::function<void()>& onComplete) {
    WinMedals.push_back(medals);
    if (onComplete) onComplete();
  }
  std::vector<int> WinMedals;
  // Set when a won level's score could not be sent; the win popup tells the player and clears it.
  bool IsScoreSubmissionFailed = false;
  // The event's activation scenario has just played: the map opens the event before anything else.
  bool IsScenarioJustShown = false;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  int _medals = 0;
};

}  // namespace tilvane::live_events
