// A praise word popping up over the board: made by its factory for a kind and a world position, it places its
// text at that position's screen point, draws the text at random from the kind's list (WellDone: the
// encouragement list; otherwise the combination list), then shows its animated object 0.15 s after its first
// frame and removes itself `duration` seconds later. An empty list shows no text; the view still times and
// removes itself. Nothing is reported back.
#pragma once
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "board/model/core/EncourageType.h"
#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class CoroutineHandler;
class LocalizationHelper;
struct LocalizedStringTable;
}  // namespace tilvane::app
namespace tilvane::gui {
class Text;
}

namespace tilvane::board_view {

class EncouragementController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<EncouragementController*, board::EncourageType, engine::Vector3> {};

  static constexpr float AppearDelay = 0.15f;

  void Inject(di::Injector& in);

  // Template parts and editor data.
  gui::Text* text = nullptr;
  engine::GameObject* animationObject = nullptr;
  float duration = 1.0f;
  std::vector<app::LocalizationEntry> combinationStrings;
  std::vector<app::LocalizationEntry> encourageStrings;
  // The table the entries' keys are read from in the foreign edition; the domestic text otherwise.
  const app::LocalizedStringTable* stringTable = nullptr;

  // Hides the animated part, places the text and chooses it. The factory calls it through Inject.
  void Setup(board::EncourageType type, engine::Vector3 position);

  board::EncourageType Type() const { return _encourageType; }
  engine::Vector3 Position() const { return _position; }

 protected:
  void Start() override;

 private:
  static async::Task<> Appear(engine::Ref<EncouragementController> self);
  std::string Resolve(const app::LocalizationEntry& entry) const;

  board::EncourageType _encourageType = board::EncourageType::None;
  engine::Vector3 _position{};
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::LocalizationHelper* _localizationHelper = nullptr;
  async::Task<> _appearance;
};

}  // namespace tilvane::board_view
