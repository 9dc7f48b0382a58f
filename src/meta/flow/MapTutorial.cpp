/*
 * Holds the steps that map tutorials share: making and removing the overlay, putting localized
 * text on it, finding the objects it points at, playing a story task and ending the run. The
 * overlay is reached through a handle, so showing text without one does nothing. A run ends in two
 * separate parts, the manager's finish and the caller's completion action, which EndEarly joins
 * for a run that cannot go on.
 */
#include "meta/flow/MapTutorial.h"

#include <utility>

#include "app/config/LocalizationEntry.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "meta/flow/TutorialManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::meta::flow::tutorials {

// The overlay is the scene's object and goes with it; only the handle is dropped here.
MapTutorial::~MapTutorial() = default;

// The localization helper and the table are optional because Text falls back to the entry's
// default value without them; the other services are required.
void MapTutorial::InjectCommon(di::Injector& in) {
  in(_tutorialManager)(_playerPrefsManager)(_tutorialConfigs)(_tutorialCanvasFactory);
  in.Optional(_localizationHelper);
  in(_storyTaskManager);
  in.OptionalWithId("Tutorials", _tutorialsTable);
}

// Removes the overlay of an earlier run first, so the handle never drops one that is still on
// screen.
TutorialCanvasController& MapTutorial::CreateCanvas() {
  DestroyCanvas();
  TutorialCanvasController* canvas = _tutorialCanvasFactory->Create();
  tutorialCanvasController = engine::Ref<TutorialCanvasController>(canvas);
  return *canvas;
}

// Destroys the overlay's whole game object, not just its controller. The handle is reset in either
// case, so a second call does nothing.
void MapTutorial::DestroyCanvas() {
  if (TutorialCanvasController* canvas = tutorialCanvasController.Get()) engine::Engine::Current().Destroy(canvas->gameObject());
  tutorialCanvasController.Reset();
}

std::string MapTutorial::Text(const app::LocalizationEntry& entry) const {
  if (_localizationHelper == nullptr || _tutorialsTable == nullptr) return entry.defaultValue;
  return _localizationHelper->GetTextWithDomesticValue(entry, *_tutorialsTable, entry.defaultValue, false);
}

void MapTutorial::ShowText(const app::LocalizationEntry& entry, engine::Vector2 position) {
  if (TutorialCanvasController* canvas = Canvas())
    canvas->ShowTextPanel(Text(entry), position, app::CharacterType::Morvessa, entry.tableEntryReference.key);
}

std::string MapTutorial::FormattedText(const app::LocalizationEntry& entry,
                                       std::initializer_list<text::FormatArg> args) const {
  const std::string pattern = Text(entry);
  // The search leaves out the closing brace, so a placeholder with a format after its number
  // counts too. With "Level {0}" and two arguments, "{0" is found and "{1" is not: argument 1 is
  // logged, the loop stops at this first gap, and the text is still formatted.
  for (std::size_t i = 0; i < args.size(); ++i)
    if (pattern.find("{" + std::to_string(i)) == std::string::npos) {
      core::Log::Warning("[MapTutorial]: \"" + entry.tableEntryReference.key + "\" has no place for argument " +
                         std::to_string(i));
      break;
    }
  return text::FormatList(pattern, std::span<const text::FormatArg>(args.begin(), args.size()));
}

void MapTutorial::ShowText(const app::LocalizationEntry& entry, engine::Vector2 position,
                           std::initializer_list<text::FormatArg> args) {
  ShowText(FormattedText(entry, args), entry, position, app::CharacterType::Morvessa);
}

void MapTutorial::ShowText(const std::string& text, const app::LocalizationEntry& entry, engine::Vector2 position,
                           app::CharacterType character) {
  if (TutorialCanvasController* canvas = Canvas())
    canvas->ShowTextPanel(text, position, character, entry.tableEntryReference.key);
}

// Only looks and logs; the caller must test for null and end the run itself, for which EndEarly is
// there.
engine::GameObject* MapTutorial::FindNamed(const char* tutorial, const std::string& name) {
  engine::GameObject* object = engine::Engine::Current().Find(name);
  if (object == nullptr) core::Log::Warning(std::string("[") + tutorial + "]: ends early, no \"" + name + "\" in the scene");
  return object;
}

// Takes null, so the result of FindNamed can be passed straight in; a null result means either no
// object or no button on it or below it.
gui::Button* MapTutorial::ButtonOfObject(engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* button = object->GetComponent<gui::Button>()) return button;
  const auto buttons = object->GetComponentsInChildren<gui::Button>(false);
  return buttons.empty() ? nullptr : buttons.front();
}

gui::RectTransform* MapTutorial::RectOfObject(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<gui::RectTransform>() : nullptr;
}

// The caller's action comes last, so it runs with the overlay gone and the manager already told,
// and can start whatever comes next.
void MapTutorial::EndEarly() {
  DestroyCanvas();
  EndThroughManager();
  RunOnComplete();
}

void MapTutorial::EndThroughManager() { _tutorialManager->FinishTutorial(); }

void MapTutorial::PlayStoryTask(int number, std::function<void()> then) {
  try {
    // The callback is copied into the guard, not moved, because the catch below still calls the
    // original. That call needs no guard, as it happens while this method is running.
    _storyTaskManager->DoTask(number, TaskContext::MetaGameStory, WhileAlive(then));
  } catch (const std::exception& e) {
    core::Log::Warning("[MapTutorial]: story task " + std::to_string(number) + " skipped: " + e.what());
    then();
  }
}

void MapTutorial::RunOnComplete() {
  // The member is emptied before the call, so a second RunOnComplete does nothing, and an action
  // that sets a new _onComplete does not have it wiped afterwards.
  if (auto onComplete = std::exchange(_onComplete, nullptr)) onComplete();
}

}  // namespace tilvane::meta::flow::tutorials
