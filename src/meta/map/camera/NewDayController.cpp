/*
 * Start writes the two numbers and starts both sheets. The front track's Complete event, or a
 * missing front sheet, then leads to Finish, which runs the caller's action and removes the game
 * object. Inject has to come before Start, which reads the day number and the optional coroutine
 * handler.
 */
#include "meta/map/camera/NewDayController.h"

#include <string>

#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"

namespace tilvane::meta {

void NewDayController::Inject(di::Injector& in) {
  in.Arg(_onComplete).Arg(_newDayNumber);
  in.Optional(_coroutineHandler);
}

void NewDayController::Start() {
  auto write = [this](gui::Text* text, int number) {
    if (!text) return;
    if (_coroutineHandler) {
      app::Utils::SetRTLMPText(*_coroutineHandler, *text, std::to_string(number));
    } else {
      text->SetText(std::to_string(number));
    }
  };
  // The old number is derived from the new one: for day 5 the sheets read 4 and 5.
  write(oldDayText, _newDayNumber - 1);
  write(newDayText, _newDayNumber);
  for (anim::SkeletonAnimation* calendar : {backCalendarSpine, frontCalendarSpine}) {
    if (!calendar) continue;
    calendar->gameObject().SetActive(true);
    anim::TrackEntry* entry = calendar->GetAnimationState().SetAnimation(0, CalendarAnimation, false);
    if (calendar == frontCalendarSpine && entry) {
      // The handler stays with the track entry, so it tests a Ref rather than trusting a bare
      // this.
      engine::Ref<NewDayController> self(this);
      entry->Complete += [self](anim::TrackEntry&) { if (self) self->Finish(); };
    }
  }
  // Without a front sheet nothing would ever end the screen.
  if (!frontCalendarSpine) Finish();
}

void NewDayController::Finish() {
  if (_finished) return;
  // Set before the callback, so a repeated Complete or a call back into Finish returns at once and
  // the action runs a single time.
  _finished = true;
  if (_onComplete) _onComplete();
  engine::Ref<engine::GameObject> object(&gameObject());
  auto remove = [object] {
    if (object) engine::Destroy(*object);
  };
  if (_coroutineHandler) {
    _coroutineHandler->ActionAfterDelay(RemovalDelaySeconds, remove);
  } else {
    remove();
  }
}

}  // namespace tilvane::meta
