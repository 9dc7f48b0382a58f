// A visit of the map scene composed under the real application-wide context, as each visit of the map
// makes it; the scene's objects go before its services when the test ends.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/composition/GameRootFixture.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "meta/flow/PopupManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "meta/flow/tutorials/DialogPanelController.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/gui/Button.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta::fixtures {

class MetaSceneVisit : public app::GameRootFixture {
 protected:
  ~MetaSceneVisit() override { DestroySceneObjects(); }

  // A new visit: the last visit's objects go first, while the services they were given still exist.
  void Visit() {
    if (scene) DestroySceneObjects();
    scene.reset();
    scene = std::make_unique<di::Context>(&root.RootContext());
    scene->AddInstaller<MetaSceneInstaller>();
    scene->Start();
  }

  // A player past the map's own tutorials (the first levels' intro, the first task, the variations and the
  // maps), for tests of what the idle map does otherwise; a level past the first two is kept.
  void SkipMapTutorials() {
    auto& prefs = root.Container().Resolve<storage::PlayerPrefsManager>();
    if (prefs.CoreGameData->CurrentLevel() <= 2) prefs.CoreGameData->SetCurrentLevel(3);
    storage::MetaGameData& meta = *prefs.MetaGameData;
    meta.SetIsLevel2TutorialDone(true);
    meta.SetIsDoTaskButtonTutorialDone(true);
    meta.SetIsVariationTutorialDone(true);
    meta.SetIsMapsPart1TutorialDone(true);
    meta.SetIsMapsPart2TutorialDone(true);
  }

  // A returning player's visit past the map's tutorials, its start-up popups closed.
  void VisitIdleMapWithoutPopups() {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    SkipMapTutorials();
    Visit();
    harness.RunFor(0.3);
    scene->Container().Resolve<PopupManager>().ClosePopups(true);
    harness.RunFor(1.0);
  }

  MetaGameStateManager& States() { return scene->Container().Resolve<MetaGameStateManager>(); }

  // The first live component of its kind, inactive objects included; null when there is none.
  template <class T>
  T* Live() {
    for (engine::GameObject* object : harness.Engine().AllGameObjects())
      if (!object->IsDestroying())
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
  }

  // Runs up to `seconds` in half-second steps, tapping on through the conversations of a task as it plays
  // (the pass scenarios, for one), until `done`.
  bool TapThrough(double seconds, const std::function<bool()>& done) {
    for (double t = 0; t < seconds && !done(); t += 0.5) {
      harness.RunFor(0.5);
      if (auto* panel = harness.Engine().FindObjectOfType<DialogPanelController>())
        if (panel->overlay != nullptr) panel->overlay->onClick.Invoke();
    }
    return done();
  }

  std::unique_ptr<di::Context> scene;
};

}  // namespace tilvane::meta::fixtures
