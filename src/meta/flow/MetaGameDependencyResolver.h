// Hands a few map-scene services to code the scene's container does not make (application-wide event,
// offer and cheat-panel code). One per map scene; GetInstance() is null outside a map scene, and a
// resolver whose scene has gone counts as none. Callers check for null before use.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tilvane::app {
class LocalizationHelper;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class LetterManager;
class MapItemPreviewManager;
class MapObjectsManager;
class MetaGameStateManager;
class MetaTaskManager;
class PopupManager;
class TaskModelManager;
class TutorialManager;

class MetaGameDependencyResolver final : public engine::Component, public di::IInjectable {
 public:
  static MetaGameDependencyResolver* GetInstance() { return _instance.Get(); }

  void Inject(di::Injector& in) override;
  void Awake() override;
  // The scene's services end with its container: from then on there is no instance, and the resolver goes.
  void Release();

  MetaTaskManager* GetMetaTaskManager() const { return _metaTaskManager; }
  TaskModelManager* GetTaskModelManager() const { return _taskModelManager; }
  MapObjectsManager* GetMapObjectsManager() const { return _mapObjectsManager; }
  MetaGameStateManager* GetMetaGameStateManager() const { return _metaGameStateManager; }
  PopupManager* GetPopupManager() const { return _popupManager; }
  TutorialManager* GetTutorialManager() const { return _tutorialManager; }
  LetterManager* GetLetterManager() const { return _letterManager; }
  app::LocalizationHelper* GetMetaGameLocalizationHelper() const { return _localizationHelper; }
  void SetMetaGameLocalizationHelper(app::LocalizationHelper* helper) { _localizationHelper = helper; }
  MapItemPreviewManager* GetMapItemPreviewManager() const { return _mapItemPreviewManager; }
  void SetMapItemPreviewManager(meta::MapItemPreviewManager* manager) { _mapItemPreviewManager = manager; }

 private:
  static inline engine::Ref<MetaGameDependencyResolver> _instance;

  meta::MetaTaskManager* _metaTaskManager = nullptr;
  meta::TaskModelManager* _taskModelManager = nullptr;
  meta::MapObjectsManager* _mapObjectsManager = nullptr;
  meta::MetaGameStateManager* _metaGameStateManager = nullptr;
  meta::PopupManager* _popupManager = nullptr;
  meta::TutorialManager* _tutorialManager = nullptr;
  meta::LetterManager* _letterManager = nullptr;
  app::LocalizationHelper* _localizationHelper = nullptr;
  meta::MapItemPreviewManager* _mapItemPreviewManager = nullptr;
};

}  // namespace tilvane::meta
