/*
 * Keeps the current resolver in a static reference that Awake fills and Release empties. Its
 * services are injected as optional, so a getter can return null even while an instance exists.
 */
#include "meta/flow/MetaGameDependencyResolver.h"

#include "app/text/LocalizationHelper.h"
#include "meta/flow/LetterManager.h"
#include "meta/flow/MapItemPreviewManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaTaskManager.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TutorialManager.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"

namespace tilvane::meta {

void MetaGameDependencyResolver::Inject(di::Injector& in) {
  in.Optional(_metaTaskManager).Optional(_taskModelManager).Optional(_mapObjectsManager).Optional(_metaGameStateManager)
      .Optional(_popupManager).Optional(_tutorialManager).Optional(_letterManager).Optional(_localizationHelper)
      .Optional(_mapItemPreviewManager);
}

void MetaGameDependencyResolver::Awake() {
  // The first live resolver wins; a later one takes over only once that reference is empty.
  if (!_instance) _instance = engine::Ref<MetaGameDependencyResolver>(this);
}

void MetaGameDependencyResolver::Release() {
  // A resolver that is not the registered one leaves the reference alone and destroys just its own
  // object.
  if (_instance.Get() == this) _instance.Reset();
  engine::Destroy(gameObject());
}

}  // namespace tilvane::meta
