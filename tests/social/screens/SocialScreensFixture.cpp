/*
 * Brings the map scene to rest and reads popups by walking the engine's object list. VisitIdleMap
 * ends by calling TakeMessages and dropping the result, so messages created during start-up count
 * as seen and a test's first call returns only later ones.
 */
#include "SocialScreensFixture.h"

#include "app/config/UIMessageContent.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/PopupManager.h"
#include "ui/kit/ErrorPopupController.h"
#include "ui/kit/MessagePopupController.h"

namespace tilvane::social::testing {

void SocialScreensTest::VisitIdleMap() {
  root.StateManager().SetIsFirstEntranceInMeta(false);
  SkipMapTutorials();
  Visit();
  harness.RunFrames(2);
  Scene<meta::PopupManager>().ClosePopups(true);
  harness.RunFrames(30);
  TakeMessages();
}

std::vector<std::string> SocialScreensTest::TakeMessages() {
  std::vector<std::string> fresh;
  // The engine lists objects in creation order, so the popups come in the order they were shown.
  for (engine::GameObject* object : harness.Engine().AllGameObjects()) {
    if (object->IsDestroying()) continue;
    for (auto* popup : object->GetComponents<ui::MessagePopupController>()) {
      bool seen = false;
      for (const engine::Ref<engine::Component>& old : seenMessages) seen = seen || old.Get() == popup;
      if (seen) continue;
      // Destroying objects are skipped before this, so a popup already on its way out is neither
      // returned nor remembered.
      seenMessages.emplace_back(popup);
      std::string key = popup->Content().localizedMessage.tableEntryReference.key;
      // "message." is eight characters long, so "message.sent" comes back as "sent"; a key without
      // the prefix is returned whole.
      if (key.rfind("message.", 0) == 0) key = key.substr(8);
      fresh.push_back(key);
    }
  }
  return fresh;
}

int SocialScreensTest::OpenErrorPopups() {
  int open = 0;
  for (engine::GameObject* object : harness.Engine().AllGameObjects())
    if (!object->IsDestroying()) open += static_cast<int>(object->GetComponents<ui::ErrorPopupController>().size());
  return open;
}

}  // namespace tilvane::social::testing
