/*
 * Writes the missing star count into the popup's message and makes its play button a one-time exit
 * from popup and task list into a level.
 */
#include "meta/map/tasklist/NotEnoughStarsController.h"

#include <string>
#include <utility>

#include "app/config/LocalizationEntry.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "meta/map/tasklist/ITaskListFlow.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"

namespace tilvane::meta {

void NotEnoughStarsController::Inject(di::Injector& in) {
  in.Arg(_missingStars).Arg(_closeTaskList);
  in.Optional(_flow).Optional(_localizationHelper);
}

void NotEnoughStarsController::Awake() {
  if (messageText != nullptr) {
    std::string format = "You need {0} more stars. Play a level to earn them!";
    if (_localizationHelper != nullptr) {
      app::TableEntryReference entry;
      entry.key = "notEnoughStars.text";
      const std::string localized = _localizationHelper->GetText(entry, app::LocalizedStringTable{"TaskList"});
      // A translation without "{0}" is ignored, because the replace below needs the placeholder: a
      // failed find would make it throw. With 3 stars missing, the English text starts "You need 3
      // more stars".
      if (localized.find("{0}") != std::string::npos) format = localized;
    }
    messageText->SetText(format.replace(format.find("{0}"), 3, std::to_string(_missingStars)));
  }
  if (playButton != nullptr) playButton->onClick.Add([this] { OnPlayClicked(); });
}

void NotEnoughStarsController::OnPlayClicked() {
  // Further clicks must not start the level twice.
  if (_played) return;
  _played = true;
  ClosePopup();
  // The callback leaves the member before it runs, so it cannot run again.
  if (_closeTaskList) std::exchange(_closeTaskList, nullptr)();
  if (_flow != nullptr) _flow->PlayLevel();
}

}  // namespace tilvane::meta
