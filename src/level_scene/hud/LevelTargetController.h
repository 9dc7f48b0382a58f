// The goals popup at the start of a level: shown while the level's popup state is the goal popup, it lists
// the level's goals (one goal icon each, in the level's order) and closes itself after the configured show
// duration, counted afresh for each popup opened (a retry's too); its closing moves the popup state
// on to the board (which starts the play). The layout it is made from depends on the level's context.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/di/IInjectable.h"
#include "level_scene/popups/TargetIconController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tilvane::app {
class CoreMetaData;
struct UIPrefabs;
}  // namespace tilvane::app
namespace tilvane::board {
class LevelModel;
struct AnimationsConfig;
}  // namespace tilvane::board
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine

namespace tilvane::level {

class LevelPopups;

class LevelTargetController : public engine::Component, public di::IInjectable {
 public:
  // Set by the scene: the popup's own object, shown while the goal popup is open.
  engine::GameObject* popupObject = nullptr;
  // Where the goal icons go.
  engine::Transform* targetsContainer = nullptr;

  void Inject(di::Injector& in) override;

  // The layout of the goal popup for the level's context.
  const std::string& TemplatePath() const { return *_templatePath; }
  // Seconds the open goal popup has been shown.
  float ShownFor() const { return _shownFor; }
  // The goal icons of the open popup.
  std::vector<TargetIconController*> TargetIcons() const;

 protected:
  void Update() override;

 private:
  void ShowTargets();

  LevelPopups* _popups = nullptr;
  board::AnimationsConfig* _animationsConfig = nullptr;
  app::UIPrefabs* _uiTemplates = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  board::LevelModel* _levelModel = nullptr;
  TargetIconController::Factory* _targetIconFactory = nullptr;
  std::vector<engine::Ref<TargetIconController>> _icons;
  const std::string* _templatePath = nullptr;
  std::int32_t _popupId = 0;
  float _shownFor = 0.0f;
};

}  // namespace tilvane::level
