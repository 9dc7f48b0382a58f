// The contract under which analytics and notifications binds several implementations; consumers receive
// them as a list in binding order.
#pragma once
#include <string>

namespace tilvane::analytics {

// The NL event's analytics; the tournament id is the activity type of every call.
class INLEventEmitter {
 public:
  virtual ~INLEventEmitter() = default;
  // Joined the run's tournament.
  virtual void OnStart(const std::string& tournamentId) { (void)tournamentId; }
  virtual void OnFinish(const std::string& tournamentId, int rank) {
    (void)tournamentId;
    (void)rank;
  }
  // A reward pack granted: the whole hours since the event started and the current main level.
  virtual void OnReward(const std::string& tournamentId, int hoursSinceStart, int mainLevel) {
    (void)tournamentId;
    (void)hoursSinceStart;
    (void)mainLevel;
  }
  // A paid level change, with the run's count of them.
  virtual void OnChangeLevel(const std::string& tournamentId, int usedShuffles) {
    (void)tournamentId;
    (void)usedShuffles;
  }
};

}  // namespace tilvane::analytics
