// One conversation of a task's script on screen: its lines one after another, each typed out letter by
// letter with up to one figure per character slot, the speaker marked and named. A tap shows the next line
// (or ends the conversation after the last), the skip button ends it at once, and a fast-forward of the task
// ends it without a report. The panel fades in and out (at once, without fading, over a background picture),
// stays at least `MinDuration` seconds, then destroys itself and calls back.
//
// Figures: track 0 plays the character's state, track 1 the listening loop ("_no_talk_in", "_no_talk_loop",
// "_no_talk_out"), track 3 the entrance and exit ("_dialog_start" once per panel, "_dialog_end"). A line with
// more characters than the panel has slots shows as many as fit.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/config/CharacterType.h"
#include "board/model/data/AnimationConfig.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::analytics {
class MetaProgressEventEmitter;
}
namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::server {
class HttpDownloadAdapter;
}
namespace tilvane::app {
class CoroutineHandler;
class LocalizationHelper;
struct BuildConfigs;
struct MetaGamePrefabs;
struct UIAnimationsConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class TaskData;

struct DialogPanelData {
  int TaskNumber = 0;
  bool IsFirstPart = true;
  int StepNumber = 0;
  std::vector<TaskDialogStep> TaskDialogSteps;
  std::string BackgroundSprite;  // a local picture; empty for none
  std::string RemoteBackgroundUrl;
  std::vector<BackGroundPrefab> BackgroundPrefabs;
  bool IsFullScreen = false;
  float MinDuration = 0.0f;
  std::function<void()> Callback;
  meta::TaskContext TaskContext = meta::TaskContext::MetaGameStory;
};

struct DialogCharacterUIComponents {
  anim::SkeletonAnimation* skeletonGraphic = nullptr;
  engine::GameObject* nameGameObject = nullptr;
  engine::GameObject* talkingCharacterPointer = nullptr;
  gui::Text* name = nullptr;
};

class DialogPanelController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<DialogPanelController*, DialogPanelData> {};
  static constexpr int StateTrack = 0;
  static constexpr int NoTalkTrack = 1;
  static constexpr int EntranceTrack = 3;

  void Inject(di::Injector& in);

  const app::MetaGamePrefabs* metaGamePrefabs = nullptr;
  const app::BuildConfigs* buildConfigs = nullptr;
  storage::PlayerPrefsManager* playerPrefsManager = nullptr;
  const app::UIAnimationsConfig* uiAnimationsConfig = nullptr;
  analytics::MetaProgressEventEmitter* metaProgressEventEmitter = nullptr;
  const app::LocalizationHelper* localizationHelper = nullptr;
  TaskData* taskData = nullptr;
  app::CoroutineHandler* coroutineHandler = nullptr;
  server::HttpDownloadAdapter* httpDownloadAdapter = nullptr;
  ui::UIEventManager* uiEventManager = nullptr;

  std::vector<gui::CanvasGroup*> canvasGroups;
  gui::Image* fullScreenBackground = nullptr;
  gui::Image* background = nullptr;
  gui::Text* dialogText = nullptr;
  gui::Button* overlay = nullptr;
  gui::Button* skipButton = nullptr;
  std::vector<DialogCharacterUIComponents> characterComponents;
  board::AnimationConfig fadeAnimation{0.25f, 0.0f, 1.0f, tween::Ease::Unset};
  engine::Transform* firstOrderPrefabContainer = nullptr;
  engine::Transform* secondOrderPrefabContainer = nullptr;
  engine::Transform* thirdOrderPrefabContainer = nullptr;

  [[nodiscard]] const DialogPanelData& Data() const { return _data; }
  [[nodiscard]] const TaskDialogStep* CurrentStep() const { return _currentStep; }
  [[nodiscard]] bool IsFinished() const { return _isFinished; }

  void OnContinueClick();
  void OnDialogsSkipClick();
  void OnDialogsFinished();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetBackground();
  void ShowStep(const TaskDialogStep& step);
  void SetUpCharacter(std::size_t slot, const DialogCharacter& character, bool isTalking);
  void ReportSkip(bool skipAll);
  void TryDispose();
  void Dispose();

  DialogPanelData _data;
  std::deque<const TaskDialogStep*> _steps;
  const TaskDialogStep* _currentStep = nullptr;
  std::uint64_t _writing = 0;
  bool _isWriting = false;
  bool _isDurationOver = false;
  bool _isStepsOver = false;
  bool _isFinished = false;
  bool _disposed = false;
  std::map<app::CharacterType, app::CharacterState> _currentCharacters;
  app::CharacterType _talkingCharacter = app::CharacterType::None;
  std::uint64_t _fastForwardId = 0;
  bool _listening = false;
  std::vector<tween::Tween> _fades;
  tween::Tween _minDuration;
};

}  // namespace tilvane::meta
