/*
 * Runs a tutorial's steps in order. Run drops the old script and calls Show, which shows a step,
 * arms its wait and returns; the wait's callback later calls Show for the next step. _token marks
 * the armed step as current, so resetting it makes pending callbacks stale. The static functions
 * build the waits, and the disarm function a wait returns is kept in _disarm until the step is
 * left.
 */
#include "meta/flow/TutorialStepScript.h"

#include <utility>

#include "app/services/CoroutineHandler.h"
#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"

namespace tilvane::meta::flow::tutorials {

void TutorialStepScript::Run(std::vector<Step> steps, std::function<void()> onEnd) {
  Stop();
  _steps = std::move(steps);
  _onEnd = std::move(onEnd);
  _running = true;
  Show(0);
}

void TutorialStepScript::Stop() {
  _token.reset();
  if (auto disarm = std::exchange(_disarm, nullptr)) disarm();
  _running = false;
}

void TutorialStepScript::Show(std::size_t index) {
  // A loop, not a recursion, for steps that go on at once.
  for (; index < _steps.size(); ++index) {
    _index = index;
    auto token = std::make_shared<const int>(0);
    _token = token;
    if (_steps[index].show) _steps[index].show();
    if (_token != token) return;  // the step's show stopped or restarted the script
    if (!_steps[index].wait) continue;
    std::weak_ptr<const int> armed = token;
    auto next = [this, armed, index] {
      // The token is tested first because `this` may be gone: the destructor's Stop lets it
      // expire. _running and _index catch a second call made while wait is still on the stack,
      // when Show's local token keeps the weak one alive.
      if (armed.expired() || !_running || _index != index) return;
      _token.reset();
      if (auto disarm = std::exchange(_disarm, nullptr)) disarm();
      Show(index + 1);
    };
    std::function<void()> disarm = _steps[index].wait(std::move(next));
    // A way forward that fired while it was armed has moved the script on already.
    if (_token == token) {
      _disarm = std::move(disarm);
    } else if (disarm) {
      // If step 0 fires while being armed, Show(1) may already have stored step 1's disarm, which
      // storing step 0's here would overwrite.
      disarm();
    }
    return;
  }
  _token.reset();
  _running = false;
  // _running is cleared and _onEnd emptied first, so the callback sees CurrentStep() as -1 and can
  // call Run with a new end.
  if (auto onEnd = std::exchange(_onEnd, nullptr)) onEnd();
}

TutorialStepScript::Wait TutorialStepScript::Tap(TutorialCanvasController& canvas) {
  return [handle = engine::Ref<TutorialCanvasController>(canvas)](std::function<void()> next) -> std::function<void()> {
    if (TutorialCanvasController* overlay = handle.Get()) overlay->SetOnScreenClickAction(std::move(next));
    return nullptr;  // a tap's actions are one-shot; a stale one is ignored
  };
}

TutorialStepScript::Wait TutorialStepScript::Click(gui::Button& button) {
  return [handle = engine::Ref<gui::Button>(button)](std::function<void()> next) -> std::function<void()> {
    gui::Button* target = handle.Get();
    if (target == nullptr) return nullptr;
    const auto id = target->onClick.Add(std::move(next));
    return [handle, id] {
      if (gui::Button* target = handle.Get()) target->onClick.Remove(id);
    };
  };
}

TutorialStepScript::Wait TutorialStepScript::On(core::Event<>& event) {
  // The event is held by reference, so it must outlive both the wait and its disarm.
  return [&event](std::function<void()> next) -> std::function<void()> {
    const auto id = event.Add(std::move(next));
    return [&event, id] { event.Remove(id); };
  };
}

TutorialStepScript::Wait TutorialStepScript::Delay(app::CoroutineHandler& routines, float seconds) {
  return [&routines, seconds](std::function<void()> next) -> std::function<void()> {
    // Nothing cancels the delay; after a Stop the late callback finds its token expired and
    // returns.
    routines.ActionAfterDelay(seconds, std::move(next));
    return nullptr;
  };
}

TutorialStepScript::Wait TutorialStepScript::Frames(app::CoroutineHandler& routines, int frames) {
  return [&routines, frames](std::function<void()> next) -> std::function<void()> {
    routines.ActionAfterDelay(std::move(next), frames);
    return nullptr;
  };
}

}  // namespace tilvane::meta::flow::tutorials
