/*
 * Drives a dialog panel from its first frame to its own destruction. Start queues pointers to the
 * steps in _data, and ShowStep takes over from there, once for the first step and once for each
 * tap that still finds a queued one. Taps past the last step, the skip button and the fast-forward
 * event meet in OnDialogsFinished, where _isFinished lets the first one through. After the closing
 * fade, disposal waits for two flags, _isStepsOver and _isDurationOver, and whichever is set
 * second triggers it. The step pointers stay valid as long as _data.TaskDialogSteps is not changed
 * after Start.
 */
#include "meta/flow/tutorials/DialogPanelController.h"

#include <algorithm>

#include "analytics/MetaProgressEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "app/config/MetaGamePrefabs.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "app/text/LocalizationHelper.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/Injector.h"
#include "server/HttpDownloadAdapter.h"
#include "ui/kit/DownloadedPictureView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {
namespace {

// The fashion game puts FashionSkin on this character alone; other characters and other task
// contexts keep the skin they have.
constexpr app::CharacterType FashionModel = app::CharacterType::DuruvoZavoruri;
constexpr const char* FashionSkin = "Dress 4";

}  // namespace

// The panel data is a required argument, while the services are optional and may stay null, which
// is why the methods below test each one before use.
void DialogPanelController::Inject(di::Injector& in) {
  in.Arg(_data);
  in.Optional(metaGamePrefabs)
      .Optional(buildConfigs)
      .Optional(playerPrefsManager)
      .Optional(uiAnimationsConfig)
      .Optional(metaProgressEventEmitter)
      .Optional(localizationHelper)
      .Optional(taskData)
      .Optional(coroutineHandler)
      .Optional(uiEventManager)
      .Optional(httpDownloadAdapter);
}

void DialogPanelController::OnEnable() {
  // _listening keeps a repeated enable from subscribing twice; _fastForwardId holds one
  // subscription, so OnDisable could not remove a second.
  if (!taskData || _listening) return;
  _listening = true;
  engine::Ref<DialogPanelController> self(this);
  _fastForwardId = taskData->FastForwardStarted.Add([self] {
    if (self) self->OnDialogsFinished();
  });
}

void DialogPanelController::OnDisable() {
  if (taskData && _listening) taskData->FastForwardStarted.Remove(_fastForwardId);
  _listening = false;
}

void DialogPanelController::OnDestroy() {
  // The tweens and the typing coroutine write to this panel's widgets, so they are stopped
  // together with it. A _writing of 0 means no coroutine was started.
  for (tween::Tween& fade : _fades) fade.Kill();
  _minDuration.Kill();
  if (coroutineHandler && _writing) coroutineHandler->DisposeCoroutine(app::Coroutine{_writing});
}

void DialogPanelController::Start() {
  // Pointers are queued, not copies, because ReportSkip later works out a step's number from its
  // address inside the vector.
  for (const TaskDialogStep& step : _data.TaskDialogSteps) _steps.push_back(&step);
  engine::Ref<DialogPanelController> self(this);
  // Connects one button to a member handler. A missing button is skipped, and the call checks its
  // reference first, so a press that arrives after the panel is gone does nothing.
  const auto wire = [&](gui::Button* button, void (DialogPanelController::*handler)()) {
    if (!button) return;
    auto call = [self, handler] {
      if (self) (self.Get()->*handler)();
    };
    if (uiEventManager) {
      uiEventManager->SetButtonListener(button, call, true, 0.5f);
    } else {
      button->onClick.Add(call);
    }
  };
  wire(overlay, &DialogPanelController::OnContinueClick);
  wire(skipButton, &DialogPanelController::OnDialogsSkipClick);
  SetBackground();

  // Every group starts transparent and fades to full alpha. The getter answers 1, the end value,
  // when its group no longer exists, and the tweens are kept in _fades so that closing early can
  // stop them.
  for (gui::CanvasGroup* group : canvasGroups) {
    if (!group) continue;
    group->alpha = 0.0f;
    engine::Ref<gui::CanvasGroup> g(group);
    _fades.push_back(tween::To<float>([g] { return g ? g->alpha : 1.0f; },
                                      [g](float a) {
                                        if (g) g->alpha = a;
                                      },
                                      1.0f, fadeAnimation.Duration)
                         .SetEase(fadeAnimation.Easing));
  }
  if (!_steps.empty()) {
    const TaskDialogStep* first = _steps.front();
    _steps.pop_front();
    ShowStep(*first);
  }
  // With a MinDuration of 3, a conversation that ends after 1 second leaves _isStepsOver set and
  // this call disposes at 3 seconds; one that ends after 5 finds _isDurationOver already set and
  // disposes itself. Zero or less counts as over from the start.
  if (_data.MinDuration > 0.0f) {
    _minDuration = tween::DelayedCall(_data.MinDuration, [self] {
      if (!self) return;
      self->_isDurationOver = true;
      if (self->_isStepsOver) self->Dispose();
    });
  } else {
    _isDurationOver = true;
  }
}

// Picks one kind of background. Prefabs come first and end the method, so pictures are ignored
// when there are any; a local sprite comes next, and the remote address is used only when that
// sprite is empty.
void DialogPanelController::SetBackground() {
  if (!_data.BackgroundPrefabs.empty()) {
    for (const BackGroundPrefab& prefab : _data.BackgroundPrefabs) {
      // Orders 1, 2 and 3 name the three containers. A prefab with another order gets no container
      // and is not created.
      engine::Transform* layer = prefab.sortOrder == 1   ? firstOrderPrefabContainer
                                 : prefab.sortOrder == 2 ? secondOrderPrefabContainer
                                 : prefab.sortOrder == 3 ? thirdOrderPrefabContainer
                                                         : nullptr;
      if (layer) engine::Resources::TryInstantiate(prefab.prefab, layer);
    }
    return;
  }
  const std::string& sprite = _data.BackgroundSprite;
  if (sprite.empty() && _data.RemoteBackgroundUrl.empty()) return;
  gui::Image* shown = _data.IsFullScreen ? fullScreenBackground : background;
  gui::Image* hidden = _data.IsFullScreen ? background : fullScreenBackground;
  if (shown) {
    shown->gameObject().SetActive(true);
    shown->sprite = sprite;
    // A downloaded background comes from the download cache; one that is not cached shows nothing.
    if (sprite.empty() && httpDownloadAdapter != nullptr)
      ui::DownloadedPictureView::Show(shown, httpDownloadAdapter->GetCachedSprite(_data.RemoteBackgroundUrl));
  }
  if (hidden) hidden->gameObject().SetActive(false);
}

// Shows one step: stops the old typing, starts the new text, then sets each character slot.
// _currentStep changes here and nowhere else, so skip reports refer to the step last passed in.
void DialogPanelController::ShowStep(const TaskDialogStep& step) {
  // The previous line may still be typing. Without this stop two coroutines would write into the
  // same text widget.
  if (coroutineHandler && _writing) coroutineHandler->DisposeCoroutine(app::Coroutine{_writing});
  _writing = 0;
  _currentStep = &step;
  const std::string text = localizationHelper ? localizationHelper->GetDialogText(step.text) : step.text.defaultValue;
  if (dialogText) {
    if (coroutineHandler) {
      const app::WritingTextParameters parameters =
          uiAnimationsConfig ? uiAnimationsConfig->dialogTextWritingParameters : app::WritingTextParameters{};
      _writing = coroutineHandler->FireCoroutine(app::Utils::WriteText(*dialogText, text, parameters)).id;
    } else {
      dialogText->SetText(text);
    }
  }
  // The talker is known before the figures are set, so a listener that was talking turns away.
  const app::CharacterType previousTalker = _talkingCharacter;
  // Four characters on a panel with three slots give 3 here, and the fourth is left out.
  const std::size_t shown = std::min(step.characters.size(), characterComponents.size());
  for (std::size_t i = 0; i < shown; ++i) {
    const DialogCharacter& c = step.characters[i];
    // None marks a slot as deliberately empty: its figure, name plate and pointer are hidden, and
    // slots after it are still filled.
    if (c.character == app::CharacterType::None) {
      DialogCharacterUIComponents& slot = characterComponents[i];
      if (slot.skeletonGraphic) slot.skeletonGraphic->gameObject().SetActive(false);
      if (slot.nameGameObject) slot.nameGameObject->SetActive(false);
      if (slot.talkingCharacterPointer) slot.talkingCharacterPointer->SetActive(false);
      continue;
    }
    _talkingCharacter = previousTalker;
    SetUpCharacter(i, c, c.character == step.mainCharacter.character);
  }
  // Updated only after the loop, because SetUpCharacter compares against the talker of the
  // previous step to choose its transitions.
  _talkingCharacter = step.mainCharacter.character;
}

// Fills one slot: chooses the skeleton for the edition, plays entrance and state, then the talking
// or listening pose, and last the name and marker. During the call _talkingCharacter still holds
// the previous step's talker.
void DialogPanelController::SetUpCharacter(std::size_t slotIndex, const DialogCharacter& character, bool isTalking) {
  DialogCharacterUIComponents& slot = characterComponents[slotIndex];
  const app::CharacterModel* model = metaGamePrefabs ? metaGamePrefabs->GetCharacter(character.character) : nullptr;
  const bool isForeign = buildConfigs && buildConfigs->isForeign;
  const std::string skeleton = model ? model->GetSkeletonDataAsset(isForeign) : std::string();
  anim::SkeletonAnimation* figure = slot.skeletonGraphic;
  const bool hasSkeleton = figure && !skeleton.empty();
  if (figure) {
    figure->gameObject().SetActive(hasSkeleton);
    // Initialize runs only when the skeleton really changes, so a character who stays in the slot
    // is not rebuilt on each line.
    if (hasSkeleton && figure->skeletonDataName != skeleton) {
      figure->skeletonDataName = skeleton;
      figure->Initialize(true);
    }
    if (hasSkeleton && _data.TaskContext == TaskContext::FashionGame && character.character == FashionModel)
      figure->SetSkin(FashionSkin);
  }
  // Read before the map is updated below. The entry outlives the step, so a character who leaves
  // and comes back does not play the entrance again.
  const bool firstAppearance = !_currentCharacters.contains(character.character);
  if (hasSkeleton) {
    anim::AnimationState& state = figure->GetAnimationState();
    if (firstAppearance) state.SetAnimation(EntranceTrack, "_dialog_start", false);
    const char* stateName = app::CharacterStateAnimation(character.state);
    // A skeleton may lack the requested state's animation; the Normal one then takes its place.
    if (figure->HasAnimation(stateName)) {
      state.SetAnimation(StateTrack, stateName, false);
    } else {
      state.SetAnimation(StateTrack, app::CharacterStateAnimation(app::CharacterState::Normal), false);
    }
  }
  _currentCharacters[character.character] = character.state;

  // Say A talks in step 1 and B in step 2. In step 2 A is a listener and the previous talker, so
  // it plays "_no_talk_in" before the loop, while B was not talking and plays "_no_talk_out". A
  // listener who was already silent goes straight to the loop.
  if (hasSkeleton && !isTalking) {
    anim::AnimationState& state = figure->GetAnimationState();
    if (character.character != _talkingCharacter) {
      state.SetAnimation(NoTalkTrack, "_no_talk_loop", false);
    } else {
      state.SetAnimation(NoTalkTrack, "_no_talk_in", false);
      state.AddAnimation(NoTalkTrack, "_no_talk_loop", false, 0.0f);
    }
  } else {
    if (hasSkeleton && character.character != _talkingCharacter)
      figure->GetAnimationState().SetAnimation(NoTalkTrack, "_no_talk_out", false);
    // The talker moves to the end of its siblings, which puts it in front of figures it overlaps.
    if (figure) figure->transform().SetAsLastSibling();
    if (slot.name && model) {
      std::string name = isForeign && localizationHelper ? localizationHelper->GetDialogText(model->localizedName)
                                                         : model->name;
      // The cat carries the name the player saved; while that is empty, the model's name stays.
      if (character.character == app::CharacterType::Cat && playerPrefsManager && playerPrefsManager->SettingsData &&
          !playerPrefsManager->SettingsData->CatName().empty()) {
        name = playerPrefsManager->SettingsData->CatName();
      }
      slot.name->SetText(name);
    }
  }
  if (slot.nameGameObject) slot.nameGameObject->SetActive(isTalking);
  if (slot.talkingCharacterPointer) slot.talkingCharacterPointer->SetActive(isTalking);
}

void DialogPanelController::ReportSkip(bool skipAll) {
  if (!metaProgressEventEmitter || !_currentStep) return;
  const auto& steps = _data.TaskDialogSteps;
  // Distance from the start of the vector, so the third step has index 2 and is reported as 3.
  const int index = static_cast<int>(_currentStep - steps.data());
  metaProgressEventEmitter->DialogueSkip(1 + index, app::CharacterTypeName(_currentStep->mainCharacter.character),
                                         _data.TaskNumber, _data.IsFirstPart, _data.StepNumber, skipAll, false);
}

void DialogPanelController::OnContinueClick() {
  if (_isFinished) return;
  if (_steps.empty()) {
    OnDialogsFinished();
  } else {
    const TaskDialogStep* next = _steps.front();
    _steps.pop_front();
    ShowStep(*next);
  }
  ReportSkip(false);
}

void DialogPanelController::OnDialogsSkipClick() {
  // Taps that come during the closing fade stop here, so they send no further report.
  if (_isFinished) return;
  ReportSkip(true);
  OnDialogsFinished();
}

void DialogPanelController::OnDialogsFinished() {
  if (_isFinished) return;
  _isFinished = true;
  // Only figures that are visible and initialized get the exit animation; hidden slots have none
  // to play.
  for (DialogCharacterUIComponents& slot : characterComponents) {
    if (slot.skeletonGraphic && slot.skeletonGraphic->gameObject().ActiveInHierarchy() &&
        slot.skeletonGraphic->IsInitialized())
      slot.skeletonGraphic->GetAnimationState().SetAnimation(EntranceTrack, "_dialog_end", false);
  }
  // With a local background picture the panel goes straight to Dispose, skipping both the fade and
  // the wait for the minimum duration. A remote background alone does not take this path.
  if (!_data.BackgroundSprite.empty()) {
    Dispose();
    return;
  }
  // A fade-in may still be running when the player skips early; left alive it would pull alpha up
  // while the new tween pulls it down.
  for (tween::Tween& fade : _fades) fade.Kill();
  _fades.clear();
  engine::Ref<DialogPanelController> self(this);
  // Counts the groups that exist, so that exactly one fade carries the completion. With three
  // entries of which one is null, remaining is 2 and the second real group reports the end; with
  // none, no tween would ever complete, so the end is handled at once.
  std::size_t remaining = 0;
  for (gui::CanvasGroup* group : canvasGroups)
    if (group) ++remaining;
  if (remaining == 0) {
    _isStepsOver = true;
    TryDispose();
    return;
  }
  std::size_t n = 0;
  for (gui::CanvasGroup* group : canvasGroups) {
    if (!group) continue;
    const bool last = ++n == remaining;
    engine::Ref<gui::CanvasGroup> g(group);
    tween::Tween fade = tween::To<float>([g] { return g ? g->alpha : 0.0f; },
                                         [g](float a) {
                                           if (g) g->alpha = a;
                                         },
                                         0.0f, fadeAnimation.Duration)
                            .SetEase(fadeAnimation.Easing);
    if (last) {
      fade.OnComplete([self] {
        if (!self) return;
        self->_isStepsOver = true;
        self->TryDispose();
      });
    }
    _fades.push_back(fade);
  }
}

void DialogPanelController::TryDispose() {
  if (_isDurationOver) Dispose();
}

void DialogPanelController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // The callback is moved to a local first, so that calling it after Destroy does not depend on
  // this object's members.
  std::function<void()> callback = std::move(_data.Callback);
  engine::Destroy(gameObject());
  if (callback) callback();
}

}  // namespace tilvane::meta
