#include "meta/map/tasklist/NotEnoughStarsController.h"

#include <string>
#include <utility>

#include "meta/map/tasklist/ITaskListFlow.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"

namespace tilvane::meta {

void NotEnoughStarsController::Inject(di::Injector& in) {
  in.Arg(_missingStars).Arg(_closeTaskList);
  in.Optional(_flow);
}

void NotEnoughStarsController::Awake() {
  if (messageText != nullptr)
    messageText->SetText("You need " + std::to_string(_missingStars) + " more stars. Play a level to earn them!");
  if (playButton != nullptr) playButton->onClick.Add([this] { OnPlayClicked(); });
}

void NotEnoughStarsController::OnPlayClicked() {
  if (_played) return;
  _played = true;
  ClosePopup();
  if (_closeTaskList) std::exchange(_closeTaskList, nullptr)();
  if (_flow != nullptr) _flow->PlayLevel();
}

}  // namespace tilvane::meta
