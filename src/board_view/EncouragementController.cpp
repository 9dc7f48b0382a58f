/*
 * Runs one praise word from creation to removal. Inject takes the kind and position and passes
 * them to Setup, which chooses the word while the animated part is still hidden; Start then
 * launches a coroutine that reveals that part, waits and destroys the object. The two services are
 * optional: without them the word falls back to its default text and is set directly.
 */
#include "board_view/EncouragementController.h"

#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "app/text/LocalizationHelper.h"
#include "platform/async/Waits.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Text.h"

namespace tilvane::board_view {

void EncouragementController::Inject(di::Injector& in) {
  board::EncourageType type = board::EncourageType::None;
  engine::Vector3 position{};
  in.Arg(type).Arg(position).Optional(_coroutineHandler).Optional(_localizationHelper);
  Setup(type, position);
}

std::string EncouragementController::Resolve(const app::LocalizationEntry& entry) const {
  // The lookup needs both the helper and a table; with either absent the entry's own default text
  // is used.
  if (_localizationHelper && stringTable)
    return _localizationHelper->GetTextWithDomesticValue(entry, *stringTable, entry.defaultValue, false);
  return entry.defaultValue;
}

void EncouragementController::Setup(board::EncourageType type, engine::Vector3 position) {
  _encourageType = type;
  _position = position;
  // Stays hidden until Appear turns it on, even when there is no text to fill.
  if (animationObject) animationObject->SetActive(false);
  if (!text) return;
  if (engine::Camera* camera = engine::Camera::Main()) text->transform().SetPosition(camera->WorldToScreenPoint(position));
  const auto& strings = type == board::EncourageType::WellDone ? encourageStrings : combinationStrings;
  if (strings.empty()) return;
  std::string chosen = Resolve(app::Utils::Random(strings));
  if (_coroutineHandler)
    app::Utils::SetRTLMPText(*_coroutineHandler, *text, std::move(chosen));
  else
    text->SetText(chosen);
}

void EncouragementController::Start() { _appearance = Appear(engine::Ref<EncouragementController>(this)); }

// Static and given a Ref, because the view may be destroyed during either wait; the Ref is checked
// again after each one before it is used.
async::Task<> EncouragementController::Appear(engine::Ref<EncouragementController> self) {
  co_await async::Delay(AppearDelay);
  if (!self) co_return;
  if (self->animationObject) self->animationObject->SetActive(true);
  co_await async::Delay(self->duration);
  if (self) engine::Engine::Current().Destroy(self->gameObject());
}

}  // namespace tilvane::board_view
