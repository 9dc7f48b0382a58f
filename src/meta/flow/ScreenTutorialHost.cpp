/*
 * Passes tutorial questions and starts from other screens on to the map's TutorialManager. Both
 * dependencies are optional: with no manager, each question answers false. Initialize and Dispose
 * bracket the time the lava quest relay can reach this host.
 */
#include "meta/flow/ScreenTutorialHost.h"

#include <utility>

#include "meta/flow/TutorialManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void ScreenTutorialHost::Inject(di::Injector& in) { in.Optional(_tutorialManager).Optional(_lavaQuestRelay); }

// The lava quest interface is absent from the Interfaces list, so that popup reaches the host
// through the relay.
void ScreenTutorialHost::Initialize() {
  if (_lavaQuestRelay != nullptr) _lavaQuestRelay->Attach(this);
}

// Must mirror Initialize, or the relay would keep a pointer to a host whose scene has ended.
void ScreenTutorialHost::Dispose() {
  if (_lavaQuestRelay != nullptr) _lavaQuestRelay->Detach(this);
}

bool ScreenTutorialHost::HasParrotEventTutorial() {
  return _tutorialManager != nullptr && _tutorialManager->HasParrotEventTutorial();
}

void ScreenTutorialHost::StartParrotEventTutorial(live_events::RopeController& rope, gui::Button& parrotButton) {
  if (_tutorialManager != nullptr) _tutorialManager->StartParrotEventTutorial(rope, parrotButton);
}

bool ScreenTutorialHost::HasCatEventTutorial() {
  // Unlike the parrot and lava quest checks, this one also asks whether a tutorial is already
  // running.
  return _tutorialManager != nullptr && !_tutorialManager->IsInTutorial() && _tutorialManager->HasCatEventTutorial();
}

void ScreenTutorialHost::StartCatEventTutorial(anim::SkeletonAnimation& spine, gui::RectTransform& flowers,
                                               std::function<void()> onComplete) {
  // With no manager the callback runs at once, so a caller waiting for the tutorial's end can go
  // on. An empty callback is skipped.
  if (_tutorialManager != nullptr)
    _tutorialManager->StartCatEventTutorial(spine, flowers, std::move(onComplete));
  else if (onComplete)
    onComplete();
}

bool ScreenTutorialHost::HasLavaQuestTutorial() {
  return _tutorialManager != nullptr && _tutorialManager->HasLavaQuestTutorial();
}

void ScreenTutorialHost::StartLavaQuestTutorial(gui::RectTransform& infoButton, std::function<void()> openInfoPopup) {
  if (_tutorialManager != nullptr) _tutorialManager->StartLavaQuestTutorial(infoButton, std::move(openInfoPopup));
}

void ScreenTutorialHost::StartFashionGameMetaMiniTutorial() {
  if (_tutorialManager != nullptr) _tutorialManager->StartFashionGameMetaMiniTutorial();
}

}  // namespace tilvane::meta
