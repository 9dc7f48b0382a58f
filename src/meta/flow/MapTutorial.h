// What every map tutorial shares: its services (the tutorial manager that clears the running flag, the
// player data for its done flag, the tutorial records, the overlay's factory and the tutorial texts), one
// overlay per run, and a step that ends it through the manager. A run keeps its overlay and parts until the
// next start overwrites them. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "meta/flow/tutorials/ITutorial.h"
#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/text/Format.h"

namespace tilvane::app {
enum class CharacterType;
struct LocalizationEntry;
class LocalizationHelper;
struct LocalizedStringTable;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class RectTransform;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::meta {
class TaskManager;
class TutorialManager;
struct TutorialConfigs;
}

namespace tilvane::meta::flow::tutorials {

class MapTutorial : public ITutorial {
 public:
  ~MapTutorial() override;

  // The overlay of the current run; null before the first start and after the finish.
  [[nodiscard]] TutorialCanvasController* Canvas() const { return tutorialCanvasController.Get(); }

 protected:
  void InjectCommon(di::Injector& in);

  TutorialCanvasController& CreateCanvas();
  void DestroyCanvas();
  // The entry's text in the edition's language.
  [[nodiscard]] std::string Text(const app::LocalizationEntry& entry) const;
  // The text panel with the Morvessa figure.
  void ShowText(const app::LocalizationEntry& entry, engine::Vector2 position);
  // The entry's text with its {0}, {1}... filled in; a text with fewer placeholders than arguments shows what
  // it has, and the key is logged.
  [[nodiscard]] std::string FormattedText(const app::LocalizationEntry& entry, std::initializer_list<text::FormatArg> args) const;
  void ShowText(const app::LocalizationEntry& entry, engine::Vector2 position, std::initializer_list<text::FormatArg> args);
  void ShowText(const std::string& text, const app::LocalizationEntry& entry, engine::Vector2 position,
                app::CharacterType character);
  // The scene's active object of that name; null, logged with the tutorial's name, when it is not there.
  static engine::GameObject* FindNamed(const char* tutorial, const std::string& name);
  // The object's own button, else the first among its children; its rectangle.
  static gui::Button* ButtonOfObject(engine::GameObject* object);
  static gui::RectTransform* RectOfObject(engine::GameObject* object);
  // A run that cannot go on (an object it points at is missing): the overlay goes, the done flag stays unset,
  // the running flag is cleared and the caller's action runs, so the map is never left blocked.
  void EndEarly();
  // Clears the scene's running flag.
  void EndThroughManager();
  // Plays the story task `number` and then `then`; a catalogue without the task goes on at once (logged), so a
  // tutorial never waits for a task that is not there.
  void PlayStoryTask(int number, std::function<void()> then);
  // The caller's completion action, once.
  void RunOnComplete();
  // `action` as a callback for a service that may outlive the scene (the application's routines, the camera,
  // the map switch, a task): once the tutorial is gone it does nothing.
  template <class F>
  std::function<void()> WhileAlive(F action) {
    return [alive = std::weak_ptr<const int>(_alive), action = std::move(action)]() mutable {
      if (alive.lock()) action();
    };
  }

  TutorialManager* _tutorialManager = nullptr;
  TaskManager* _storyTaskManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const TutorialConfigs* _tutorialConfigs = nullptr;
  TutorialCanvasController::Factory* _tutorialCanvasFactory = nullptr;
  app::LocalizationHelper* _localizationHelper = nullptr;
  app::LocalizedStringTable* _tutorialsTable = nullptr;
  engine::Ref<TutorialCanvasController> tutorialCanvasController;
  std::function<void()> _onComplete;

 private:
  std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

}  // namespace tilvane::meta::flow::tutorials
