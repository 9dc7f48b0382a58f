// What the passes' screens ask of the map: the pass tutorials that play when the pass popup opens, reopening
// the season pass popup after a scenario claim or a map preview (both passes' cards return to it), and the
// map preview of the pass's scenario rewards. The map binds it; without a binding the popup goes straight to
// its progress, a claim does not reopen anything and a preview finishes at once.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "live_events/framework/LiveEventType.h"

namespace tilvane::live_events {

class BaseSeasonPassPopupController;

class IPassPopupHost {
 public:
  virtual ~IPassPopupHost() = default;
  // Starts the popup's tutorial that is due (it walks through the popup's cards, bar and golden ticket), or
  // runs `progress` at once when none is; a tutorial runs `progress` when it ends.
  virtual void HandleProgressOrTutorial(BaseSeasonPassPopupController& popup, std::function<void()> progress) = 0;
  // Queues the season pass popup: as the next popup, or last.
  virtual void ShowSeasonPassPopup(bool next) = 0;
  // Previews the map objects of the scenario tasks with the title, blinking `taskNumber`'s objects when
  // given; `onFinish` runs when the preview ends (at once when nothing can be previewed).
  virtual void PreviewMapRewards(const std::vector<int>& taskNumbers, const app::LocalizationEntry& title,
                                 std::optional<int> taskNumber, float zoom, std::function<void()> onFinish) = 0;
};

}  // namespace tilvane::live_events
