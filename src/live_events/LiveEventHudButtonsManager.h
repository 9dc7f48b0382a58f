// Application-wide list of the second-generation events' HUD buttons, in the order the events first asked
// for one. Each event's HUD-button module adds, updates or removes its button; the map's HUD listens to
// OnButtonsChanged and lays the buttons out. Main thread only.
#pragma once
#include <vector>

#include "live_events/framework/ILiveEventHudButtons.h"
#include "platform/core/Event.h"
#include "platform/di/Interfaces.h"

namespace tilvane::live_events {

class LiveEventHudButtonsManager final : public ILiveEventHudButtons {
 public:
  using Interfaces = di::Interfaces<ILiveEventHudButtons>;

  struct Button {
    LiveEvent* liveEvent = nullptr;
    LiveEventHudButtonData data;
  };

  void AddOrUpdateButton(LiveEvent& liveEvent, const LiveEventHudButtonData& button) override;
  void RemoveButton(LiveEvent& liveEvent) override;

  const std::vector<Button>& GetButtons() const { return _buttons; }
  const Button* ButtonOf(const LiveEvent& liveEvent) const;

  core::Event<> OnButtonsChanged;

 private:
  std::vector<Button> _buttons;
};

}  // namespace tilvane::live_events
