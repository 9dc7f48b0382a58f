/*
 * Leads the player through guided parts numbered 1 to 4, 4.5 and 5, using arrows, text and
 * overlays on one shared canvas. StartTutorial picks the first due part among 1 to 4 and runs only
 * that one, while parts 4.5 and 5 have entry points of their own. A step typically points at a
 * button and hooks a one-shot click listener, whose callback opens the next step or saves the
 * part's done flag. EnsureCanvas has to succeed before a first step runs, since the steps use the
 * canvas and the configuration it prepares. Because the flag is saved only at the end, an
 * interrupted part starts over from its first step.
 */
#include "side_games/fashion/scene/FashionGameTutorial.h"

#include <utility>

#include "app/config/LocalizationEntry.h"
#include "app/services/LogHelper.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "meta/flow/ObjectVariationButtonController.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "side_games/fashion/FashionGeneralConfig.h"
#include "side_games/fashion/FashionHudController.h"
#include "side_games/fashion/FashionSceneData.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::side_games {

namespace {

// Seconds to wait after a click on the task list button before looking up DoTaskButton by name, so
// the lookup does not run inside the click itself.
constexpr float kFindDelay = 0.05f;

// Null when the button has no RectTransform. Arrow and Highlight then draw nothing, but the step's
// click listener still works, so the step can be completed without its pointers.
gui::RectTransform* RectOf(gui::Button& button) { return button.gameObject().GetComponent<gui::RectTransform>(); }

// An object that exists but is inactive in the hierarchy counts as not found. The named object may
// carry the button itself or hold it in a child; its own button wins.
gui::Button* FindButton(const char* name) {
  engine::GameObject* found = engine::GameObject::Find(name);
  if (found == nullptr || !found->ActiveInHierarchy()) return nullptr;
  if (gui::Button* button = found->GetComponent<gui::Button>()) return button;
  return found->GetComponentInChildren<gui::Button>();
}

}  // namespace

// The delayed callbacks capture this, so waits still pending must be killed before the object goes
// away.
FashionGameTutorial::~FashionGameTutorial() {
  for (tween::Tween& wait : _waits) wait.Kill();
}

// Preferences and scene data are required and used without null checks. The optional services may
// stay null, so the code tests them before use.
void FashionGameTutorial::Inject(di::Injector& in) {
  in(_prefs)(_sceneData);
  in.Optional(_canvasFactory).Optional(_taskManager).Optional(_generalConfig).Optional(_taskData).Optional(_hud);
  in.Optional(_localizationHelper).OptionalWithId("Tutorials", _tutorialsTable);
}

// Parts 1 to 3 are due as soon as one of them is unfinished; part 4 also needs
// ShouldStartFourthTutorial. With 1 to 3 done, 4 not done and that call false, the result is false
// and nothing starts.
bool FashionGameTutorial::HasCondition() {
  const storage::FashionData& saved = *_prefs->FashionData;
  if (!saved.IsFirstTutorialDone() || !saved.IsSecondTutorialDone() || !saved.IsThirdTutorialDone()) return true;
  return !saved.IsForthTutorialDone() && saved.ShouldStartFourthTutorial();
}

bool FashionGameTutorial::StartTutorialIfHasCondition() {
  if (!HasCondition()) return false;
  StartTutorial();
  return true;
}

bool FashionGameTutorial::EnsureCanvas() {
  // Set before the early return, so the configuration is picked up even when a canvas already
  // exists. It can still be null on a true result, which is why callers test _config separately.
  if (_generalConfig != nullptr) _config = &_generalConfig->fashionTutorialConfig;
  if (_canvas) return true;
  if (_canvasFactory == nullptr || !_canvasFactory->CanCreate()) {
    app::LogHelper::WriteError("[FashionGameTutorial]: no tutorial canvas in this scene");
    return false;
  }
  _canvas = _canvasFactory->Create();
  return static_cast<bool>(_canvas);
}

// The else-if chain keeps the parts in order: with part 1 done and part 2 not, only part 2 starts,
// whatever the later flags say. Finishing a part does not chain into the next one; that takes
// another call. The last branch does not look at part 4's done flag, which HasCondition has
// already checked on the usual way in.
void FashionGameTutorial::StartTutorial() {
  if (!EnsureCanvas() || _config == nullptr) return;
  const storage::FashionData& saved = *_prefs->FashionData;
  if (!saved.IsFirstTutorialDone()) {
    app::LogHelper::WriteLog("First Tutorial Started");
    _runningPart = 1;
    HandlePart1Step1();
  } else if (!saved.IsSecondTutorialDone()) {
    app::LogHelper::WriteLog("Second Tutorial Started");
    _runningPart = 2;
    HandlePart2Step1();
  } else if (!saved.IsThirdTutorialDone()) {
    app::LogHelper::WriteLog("Third Tutorial Started");
    _runningPart = 3;
    HandlePart3Step1();
  } else if (saved.ShouldStartFourthTutorial()) {
    app::LogHelper::WriteLog("Forth Tutorial Started");
    _runningPart = 4;
    HandlePart4Step1();
  }
}

void FashionGameTutorial::After(float seconds, std::function<void()> action) {
  // Waits that have ended are swept out on each new call, so the list does not grow with every
  // step.
  std::erase_if(_waits, [](const tween::Tween& t) { return !t.IsActive(); });
  _waits.push_back(tween::DelayedCall(seconds, std::move(action)));
}

void FashionGameTutorial::Arrow(gui::Button& target, float angle, engine::Vector2 offset, int index) {
  if (gui::RectTransform* rect = RectOf(target)) _canvas->ShowArrow(*rect, angle, offset, index, 1.0f);
}

void FashionGameTutorial::Highlight(gui::Button& target, bool circular) {
  if (gui::RectTransform* rect = RectOf(target)) _canvas->ShowTargetedBlurOverlay(*rect, false, circular, {});
}

void FashionGameTutorial::Text(const std::string& key, engine::Vector2 position) {
  // The key itself is the fallback text, shown when the helper or the table is missing or the
  // table has no entry for it.
  std::string shown = key;
  if (_localizationHelper != nullptr && _tutorialsTable != nullptr) {
    app::TableEntryReference entry;
    entry.key = key;
    const std::string text = _localizationHelper->GetText(entry, *_tutorialsTable);
    if (text != app::LocalizationHelper::TextNotFound) shown = text;
  }
  _canvas->ShowTextPanel(shown, position, app::CharacterType::Morvessa, key);
}

void FashionGameTutorial::ListenOnce(gui::Button& button, std::function<void()> then) {
  // The id is known only once Add returns, yet the listener needs it to remove itself. Both
  // therefore share one heap cell, which is filled after the listener has been built.
  auto id = std::make_shared<core::Event<>::Id>(0);
  // The handle is tested at click time, so removal is skipped if the button no longer exists.
  engine::Ref<gui::Button> ref(&button);
  *id = button.onClick.Add([ref, id, then = std::move(then)] {
    if (ref) ref->onClick.Remove(*id);
    then();
  });
}

// This part begins with a scenario task instead of a button: the tutorial flag is raised and the
// HUD moved out before the task starts, and the task's completion callback leads to the next step.
// Without a task manager the part goes no further.
void FashionGameTutorial::HandlePart1Step1() {
  _sceneData->IsTutorialTask = true;
  if (_hud != nullptr) _hud->MoveOutObjects();
  if (_taskManager == nullptr) return;
  _taskManager->DoTask(_config->step0TaskNumber, meta::TaskContext::Scenario, [this] { HandlePart1Step2(); });
}

void FashionGameTutorial::HandlePart1Step2() {
  // Cleared so that the completion action left on the task data cannot fire again for a later
  // task.
  if (_taskData != nullptr) _taskData->OnTaskCompleteAction = nullptr;
  if (!_canvas) return;
  _canvas->ShowBlurOverlay();
  After(_config->waitForTaskButtonTime, [this] {
    // Checked again because the canvas or the button may have gone during the wait.
    if (!_canvas || taskListButton == nullptr) return;
    Highlight(*taskListButton, true);
    Arrow(*taskListButton, _config->taskListButtonArrowAngle, _config->taskListButtonArrowOffset);
    Text(_config->step1Text, _config->step1TextPosition);
    ListenOnce(*taskListButton, [this] { HandlePart1Step3(); });
  });
}

void FashionGameTutorial::HandlePart1Step3() {
  if (!_canvas) return;
  _canvas->HideArrow(1);
  _canvas->HideTextPanel();
  _canvas->HideTargetedBlurOverlay();
  // The list's button is looked up by name after the delay, not held as a field like
  // taskListButton. If it is not found, no listener is added and the part stays unfinished.
  After(kFindDelay, [this] {
    gui::Button* doTask = FindButton("DoTaskButton");
    if (!_canvas || doTask == nullptr) return;
    Highlight(*doTask, false);
    Arrow(*doTask, _config->taskListEntityArrowAngle, _config->taskListEntityArrowOffset);
    Text(_config->step2Text, _config->step2TextPosition);
    ListenOnce(*doTask, [this] {
      Finish();
      _prefs->FashionData->SetIsFirstTutorialDone(true);
    });
  });
}

void FashionGameTutorial::HandlePart2Step1() {
  // The block overlay covers the wait for the cash bar and comes down before the bar is
  // highlighted, so that the bar can be clicked.
  _canvas->ActiveBlockOverlay();
  After(_config->waitForCashBarTime, [this] {
    if (!_canvas || cashBarButton == nullptr) return;
    _canvas->DeActiveBlockOverlay();
    _canvas->HideArrow(1);
    _canvas->HideTextPanel();
    _canvas->ShowBlurOverlay();
    Text(_config->step5Text, _config->step5TextPosition);
    Highlight(*cashBarButton, false);
    ListenOnce(*cashBarButton, [this] {
      Finish();
      _prefs->FashionData->SetIsSecondTutorialDone(true);
      app::LogHelper::WriteLog("Second Tutorial Finished");
    });
    Arrow(*cashBarButton, _config->cashBarArrowAngle, _config->cashBarArrowOffset);
  });
}

void FashionGameTutorial::HandlePart3Step1() {
  if (backButton == nullptr) return;
  _canvas->ShowBlurOverlay();
  Arrow(*backButton, _config->backButtonArrowAngle, _config->backButtonArrowOffset);
  Text(_config->step6Text, _config->step6TextPosition);
  if (gui::RectTransform* rect = RectOf(*backButton)) {
    // Uses the overload with explicit geometry instead of Highlight, which passes only the
    // rectangle and the shape flags.
    _canvas->ShowTargetedBlurOverlay(*rect, {13, 13}, {0, 0}, {-3, -16}, false, true, {});
  }
  ListenOnce(*backButton, [this] {
    _runningPart = 0;
    _prefs->FashionData->SetIsThirdTutorialDone(true);
    app::LogHelper::WriteLog("Third Tutorial Finished");
  });
}

void FashionGameTutorial::HandlePart4Step1() {
  if (taskListButton == nullptr) return;
  _canvas->ShowBlurOverlay();
  Arrow(*taskListButton, _config->taskListButtonArrowAngle, _config->taskListButtonArrowOffset);
  Text(_config->step7Text, _config->step7TextPosition);
  Highlight(*taskListButton, false);
  ListenOnce(*taskListButton, [this] { HandlePart4Step2(); });
}

// Same hand-over as in part 1: the first step's pointers are cleared, then the task button is
// found after the short delay. The done flag is saved on that second click, not when the list
// opens.
void FashionGameTutorial::HandlePart4Step2() {
  if (!_canvas) return;
  _canvas->HideArrow(1);
  _canvas->HideTextPanel();
  _canvas->HideTargetedBlurOverlay();
  After(kFindDelay, [this] {
    gui::Button* doTask = FindButton("DoTaskButton");
    if (!_canvas || doTask == nullptr) return;
    Highlight(*doTask, false);
    Arrow(*doTask, _config->taskListEntityArrowAngle, _config->taskListEntityArrowOffset);
    ListenOnce(*doTask, [this] {
      Finish();
      _prefs->FashionData->SetIsForthTutorialDone(true);
      app::LogHelper::WriteLog("Whole Tutorial Finished");
    });
  });
}

void FashionGameTutorial::Finish() {
  // Reset before the canvas check, so the part counts as ended even if the canvas is already gone.
  _runningPart = 0;
  if (!_canvas) return;
  _canvas->HideArrow(1);
  _canvas->HideTextPanel();
  _canvas->HideTargetedBlurOverlay();
  _canvas->HideBlurOverlay();
}

void FashionGameTutorial::StartFourAndHalvesTutorial() {
  app::LogHelper::WriteLog("4.5 Tutorial Started");
  if (!EnsureCanvas() || _config == nullptr) return;
  // The part number is an integer, so 45 stands for part 4.5.
  _runningPart = 45;
  _onVariationClicked = false;
  After(_config->starAnimationDelay, [this] {
    if (!_canvas) return;
    if (engine::GameObject* confirm = engine::GameObject::Find("ConfirmButton")) {
      // The reference is kept so that OnVariationButtonClick can show the button again without a
      // lookup by name. Until then it stays hidden, so a variation has to be clicked before
      // confirming.
      _confirmButton = confirm;
      confirm->SetActive(false);
    }
    Text(_config->step9Text, _config->step9TextPosition);
    After(_config->beforeVariationsDelay, [this] { HandlePart4Point5Step2(); });
  });
}

void FashionGameTutorial::HandlePart4Point5Step2() {
  if (!_canvas) return;
  auto* popup = engine::Engine::Current().FindObjectOfType<meta::ObjectVariationsPopupController>();
  if (popup == nullptr) return;
  // Switched off before any button is moved to the overlay, so the popup's content is not refitted
  // while its buttons are away.
  popup->SetContentSizeFitterActivation(false);
  _canvas->ActiveBlockOverlay();
  _variationButtons.clear();
  // Counts only the buttons actually used, so arrow numbers have no gaps. For entries A, null, C
  // the arrows are 1 and 2 and two buttons are stored, which matches the range that
  // OnVariationButtonClick hides.
  int index = 0;
  for (meta::ObjectVariationButtonController* controller : popup->GetVariationButtons()) {
    if (controller == nullptr || controller->button == nullptr) continue;
    gui::Button& button = *controller->button;
    _variationButtons.emplace_back(&button);
    _canvas->MoveObjectToBlockOverlay(button.transform());
    Arrow(button, _config->variationButtonArrowAngle, _config->variationArrowOffset, index + 1);
    // A plain listener that stays attached; _onVariationClicked makes later clicks do nothing
    // here.
    button.onClick.Add([this] { OnVariationButtonClick(); });
    ++index;
  }
}

void FashionGameTutorial::OnVariationButtonClick() {
  if (_onVariationClicked || !_canvas) return;
  _onVariationClicked = true;
  _canvas->HideTextPanel();
  // All variation arrows go first, which frees arrow 1 for the confirm button's pointer; the
  // confirm click hides that same index.
  for (std::size_t i = 0; i < _variationButtons.size(); ++i) _canvas->HideArrow(static_cast<int>(i) + 1);
  After(_config->beforeVariationsConfirmDelay, [this] {
    if (!_canvas || !_confirmButton) return;
    _confirmButton->SetActive(true);
    _canvas->MoveObjectToBlockOverlay(_confirmButton->transform());
    gui::Button* confirm = _confirmButton->GetComponent<gui::Button>();
    if (confirm == nullptr) return;
    Arrow(*confirm, _config->confirmButtonArrowAngle, _config->confirmButtonArrowOffset);
    ListenOnce(*confirm, [this] {
      if (!_canvas) return;
      _canvas->HideArrow(1);
      // The confirm and variation buttons leave the overlay before FinishPart4Point5 destroys the
      // canvas. Each handle is tested because the popup's objects may be gone by now.
      if (_confirmButton) _canvas->RemoveObjectFromBlockOverlay(_confirmButton->transform());
      for (const engine::Ref<gui::Button>& button : _variationButtons) {
        if (button) _canvas->RemoveObjectFromBlockOverlay(button->transform());
      }
      _canvas->DeActiveBlockOverlay();
      FinishPart4Point5();
    });
  });
}

void FashionGameTutorial::FinishPart4Point5() {
  app::LogHelper::WriteLog("4.5 Tutorial Finished");
  _prefs->FashionData->SetIsFourAndHalvesTutorialDone(true);
  _runningPart = 0;
  if (_canvas) engine::Destroy(_canvas->gameObject());
  // Dropping the handle makes the next EnsureCanvas create a fresh canvas, and callbacks that test
  // _canvas stop early.
  _canvas.Reset();
}

void FashionGameTutorial::StartFifthTutorialIfHasCondition() {
  app::LogHelper::WriteLog("Fifth Tutorial Started");
  const storage::FashionData& saved = *_prefs->FashionData;
  // Part 5 follows part 4.5 and runs until its own flag is saved; the flags of parts 1 to 4 are
  // not consulted.
  if (!saved.IsFourAndHalvesTutorialDone() || saved.IsFifthTutorialDone()) return;
  if (!EnsureCanvas() || _config == nullptr) return;
  _runningPart = 5;
  HandlePart5Step1();
}

void FashionGameTutorial::HandlePart5Step1() {
  gui::Button* icon = FindButton("RoomMakeUpIcon");
  _canvas->ShowBlurOverlay();
  Text(_config->step10Text, _config->step10TextPosition);
  // The text is already up at this point, but without the icon there is nothing to click, so the
  // flag stays unset and the part remains due.
  if (icon == nullptr) return;
  Arrow(*icon, _config->makeUpRoomIconArrowAngle, _config->makeUpRoomIconArrowOffset);
  Highlight(*icon, false);
  ListenOnce(*icon, [this] {
    Finish();
    _prefs->FashionData->SetIsFifthTutorialDone(true);
    app::LogHelper::WriteLog("Fifth Tutorial Finished");
  });
}

}  // namespace tilvane::side_games
