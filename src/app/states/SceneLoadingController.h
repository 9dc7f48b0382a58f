// The full-screen loading screen of every game-state switch after start-up: it plays its opening animation,
// loads the target scene in the background, switches the music to the new scene's, plays its closing
// animation and removes itself. While it is up it shows a loading hint (a random one for a level, the
// mini-game's own for the mini-game). CoreMetaData.IsShowingLoadingSplash is true for as long as it exists.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "app/services/GameState.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::engine {
class AsyncOperation;
class GameObject;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Text;
}

namespace tilvane::app {

class CoreMetaData;
class MusicManager;

class SceneLoadingController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<SceneLoadingController*, GameScene> {};

  static constexpr const char* StartAnimation = "start";
  static constexpr const char* EndAnimation = "end";
  static constexpr const char* HintStartPrefix = "start_";
  static constexpr const char* HintEndPrefix = "end_";
  static constexpr float TextFadeDuration = 0.5f;

  void Inject(di::Injector& in);

  // The screen's template, built from widgets, at `path` (once; registering again does nothing). The
  // installer that binds the factory registers it, so the screen is there wherever the context is built.
  static void RegisterTemplate(std::string_view path);

  // Set by the screen's template.
  anim::SkeletonAnimation* backgroundSkeleton = nullptr;
  anim::SkeletonAnimation* hintSkeleton = nullptr;
  gui::Text* loadingText = nullptr;
  engine::GameObject* winnersContainer = nullptr;
  int hintsCount = 0;
  int miniGameHintIndex = 0;
  float miniGameHintScale = -1.0f;

  GameScene SceneToLoad() const { return _sceneToLoad; }
  int HintIndex() const { return _hintIndex; }

  // The background's uniform scale for a screen aspect (width over height): below the design's 18 by 9 it
  // is ((width * scaleX) / (scaleY * height) / aspect) * scaleX, at or above it the scale stays scaleX.
  static float FitBackgroundScale(float width, float height, float scaleX, float scaleY, float aspect);

  // The music of the scenes the screen leaves and enters (every other scene's stops before the load, the
  // target's plays after it); std::out_of_range for a scene outside the table.
  void StopMusicBeforeLoading(GameScene scene);
  void PlayMusicAfterLoading(GameScene scene);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FitBackground();
  void ShowHint(int index, float scale);
  void OnStartComplete();
  void StartLoading();
  void Close();
  void OnEndComplete();

  MusicManager* _musicManager = nullptr;
  GameScene _sceneToLoad = GameScene::None;
  CoreMetaData* _coreMetaData = nullptr;
  const engine::Vector2 _backgroundBaseRatio{18.0f, 9.0f};
  int _hintIndex = 0;

  std::shared_ptr<engine::AsyncOperation> _loadOperation;
  bool _loading = false;
  bool _closing = false;
  bool _finished = false;
};

}  // namespace tilvane::app
