// The game events of the event bus and the two interfaces of its listeners and events.
#pragma once

namespace tilvane::app {

// Marker of every event of the bus.
class ITilvaneGameEvent {
 public:
  virtual ~ITilvaneGameEvent() = default;
};

class ITilvaneEventListener {
 public:
  virtual ~ITilvaneEventListener() = default;
  // May be handed an empty event; listeners ignore it and every class they do not know.
  virtual void OnEventReceived(const ITilvaneGameEvent* gameEvent) = 0;
};

// A level was won (the board's win system, the cheat panel).
class LevelWinGameEvent final : public ITilvaneGameEvent {};

// Another player used this player's referral code.
class ReferralCodeUsedByAnotherUserEvent final : public ITilvaneGameEvent {};

}  // namespace tilvane::app
