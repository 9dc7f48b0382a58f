// Application-wide object of the live events; it starts with the application, ends with the application.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>
#include <vector>

#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class NLManager : public di::IInitializable, public di::IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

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
};

}  // namespace tilvane::live_events
