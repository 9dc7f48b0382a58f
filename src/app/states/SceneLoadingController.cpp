/*
 * Carries one scene switch from opening animation to self-removal, driven by animation callbacks
 * and a load polled in Update. Start leads to OnStartComplete and StartLoading; once the load is
 * done, Update starts the music and calls Close, whose animation ends in OnEndComplete. The flags
 * _loading, _closing and _finished let each of these stages happen only once. Without a background
 * skeleton there is no animation to wait for, so the stages call each other directly.
 */
#include "app/states/SceneLoadingController.h"

#include "app/states/WinnersNamesLoadingController.h"

#include <stdexcept>

#include "app/audio/MusicManager.h"
#include "app/services/CoreMetaData.h"
#include "app/services/LogHelper.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::app {

void SceneLoadingController::Inject(di::Injector& in) { in(_musicManager).Arg(_sceneToLoad)(_coreMetaData); }

float SceneLoadingController::FitBackgroundScale(float width, float height, float scaleX, float scaleY, float aspect) {
  if (aspect < 18.0f / 9.0f && height != 0.0f && scaleY != 0.0f && aspect != 0.0f) {
    return ((width * scaleX) / (scaleY * height) / aspect) * scaleX;
  }
  return scaleX;
}

void SceneLoadingController::Awake() {
  _coreMetaData->IsShowingLoadingSplash = true;
  // The screen outlives the scene it replaces; made under the application's context it already does.
  if (transform().Parent() == nullptr) engine::DontDestroyOnLoad(gameObject());
  FitBackground();
}

// Meant to run once, from Awake: the result replaces the scale it was computed from, so a second
// run at aspect 0.5 would take 1.125 on to about 1.27.
void SceneLoadingController::FitBackground() {
  if (backgroundSkeleton == nullptr) return;
  auto* rect = backgroundSkeleton->gameObject().GetComponent<gui::RectTransform>();
  if (rect == nullptr) return;
  engine::Transform& background = backgroundSkeleton->transform();
  const engine::Vector3 scale = background.LocalScale();
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  const float uniform = FitBackgroundScale(rect->sizeDelta.x, rect->sizeDelta.y, scale.x, scale.y, aspect);
  background.SetLocalScale({uniform, uniform, uniform});
}

void SceneLoadingController::Start() {
  if (backgroundSkeleton != nullptr) {
    anim::TrackEntry* entry = backgroundSkeleton->GetAnimationState().SetAnimation(0, StartAnimation, false);
    entry->Complete.Add([this](anim::TrackEntry&) { OnStartComplete(); });
  }
  if (loadingText != nullptr) gui::DOFade(*loadingText, 1.0f, TextFadeDuration);
  switch (_sceneToLoad) {
    case GameScene::CoreGame:
      // A level's hint gives way to the winners when they are showing. The -1 leaves the hint
      // view's scale as it is.
      if (auto* winners = gameObject().GetComponent<WinnersNamesLoadingController>();
          (winners == nullptr || !winners->IsShowingWinners()) && hintsCount > 0) {
        ShowHint(core::Random::Range(1, hintsCount + 1), -1.0f);
      }
      break;
    case GameScene::MiniGame:
      ShowHint(miniGameHintIndex, miniGameHintScale);
      break;
    default:
      break;
  }
  // Comes after the hint, because this call can reach Close at once when the scene is missing, and
  // Close needs _hintIndex to play the matching end.
  if (backgroundSkeleton == nullptr) OnStartComplete();
}

// Index 3 plays "start_3" here and "end_3" in Close. An index of 0 or less shows nothing and
// leaves _hintIndex at 0, which tells Close to skip the hint.
void SceneLoadingController::ShowHint(int index, float scale) {
  if (hintSkeleton == nullptr || index <= 0) return;
  _hintIndex = index;
  if (scale >= 0.0f) hintSkeleton->transform().SetLocalScale({scale, scale, scale});
  hintSkeleton->GetAnimationState().SetAnimation(0, HintStartPrefix + std::to_string(index), false);
}

void SceneLoadingController::OnStartComplete() {
  if (_loading) return;  // the opening's completion is heard once
  _loading = true;
  StartLoading();
}

void SceneLoadingController::StartLoading() {
  StopMusicBeforeLoading(_sceneToLoad);  // a scene outside the table stops here, with the screen up
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  const std::string name = ToString(_sceneToLoad);
  // With no scene to load, the screen still closes in the usual way, but _loadOperation stays
  // null, so Update never starts the target's music.
  if (!scenes.HasScene(name)) {
    LogHelper::WriteError("[SceneLoadingController]: no scene named " + name + " to load");
    Close();
    return;
  }
  _loadOperation = scenes.LoadSceneAsync(name);
}

void SceneLoadingController::Update() {
  // Close sets _closing, so the music is started for one frame only, although the operation stays
  // done while the closing animation plays.
  if (!_loadOperation || _closing || !_loadOperation->IsDone()) return;
  PlayMusicAfterLoading(_sceneToLoad);
  Close();
}

void SceneLoadingController::Close() {
  if (_closing) return;
  _closing = true;
  if (winnersContainer != nullptr) winnersContainer->SetActive(false);
  if (loadingText != nullptr) gui::DOFade(*loadingText, 0.0f, TextFadeDuration);
  if (backgroundSkeleton != nullptr) {
    anim::TrackEntry* entry = backgroundSkeleton->GetAnimationState().SetAnimation(0, EndAnimation, false);
    entry->Complete.Add([this](anim::TrackEntry&) { OnEndComplete(); });
  }
  if (_hintIndex != 0 && hintSkeleton != nullptr) {
    hintSkeleton->GetAnimationState().SetAnimation(0, HintEndPrefix + std::to_string(_hintIndex), false);
  }
  // Kept last because OnEndComplete destroys the screen whose widgets the lines above still use.
  if (backgroundSkeleton == nullptr) OnEndComplete();
}

void SceneLoadingController::OnEndComplete() {
  if (_finished) return;
  _finished = true;
  // Destroy has to leave this component readable until the method returns, as the next two lines
  // go through its member. The flag is cleared before the announcement, so listeners already read
  // false.
  engine::Destroy(gameObject());
  _coreMetaData->IsShowingLoadingSplash = false;
  _coreMetaData->OnOnShowingLoadingSplashFinished();
}

// The target scene's own music is not stopped, so loading the scene that is already playing leaves
// its track running. GameScene::None, the field's default, ends in the throw.
void SceneLoadingController::StopMusicBeforeLoading(GameScene scene) {
  switch (scene) {
    case GameScene::Splash:
      return;
    case GameScene::MainWorld:
      _musicManager->StopCoreMusic();
      _musicManager->StopFashionMusic();
      _musicManager->StopMiniGameMusic();
      return;
    case GameScene::CoreGame:
      _musicManager->StopMetaMusic();
      _musicManager->StopFashionMusic();
      _musicManager->StopMiniGameMusic();
      return;
    case GameScene::FashionGame:
      _musicManager->StopMetaMusic();
      _musicManager->StopCoreMusic();
      _musicManager->StopMiniGameMusic();
      return;
    case GameScene::MiniGame:
      _musicManager->StopMetaMusic();
      _musicManager->StopCoreMusic();
      _musicManager->StopFashionMusic();
      return;
    default:
      throw std::out_of_range("[SceneLoadingController]: no music for scene " + ToString(scene));
  }
}

// Update cannot reach the throw: a scene outside the table has already failed in
// StopMusicBeforeLoading, before any load operation existed.
void SceneLoadingController::PlayMusicAfterLoading(GameScene scene) {
  switch (scene) {
    case GameScene::Splash:
      return;
    case GameScene::MainWorld:
      _musicManager->PlayMetaMusic();
      return;
    case GameScene::CoreGame:
      _musicManager->PlayCoreMusic();
      return;
    case GameScene::FashionGame:
      _musicManager->PlayFashionMusic();
      return;
    case GameScene::MiniGame:
      _musicManager->PlayMiniGameMusic();
      return;
    default:
      throw std::out_of_range("[SceneLoadingController]: no music for scene " + ToString(scene));
  }
}

}  // namespace tilvane::app
