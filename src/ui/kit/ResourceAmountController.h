// The amount label of a resource: "x" and the count, hidden for the time-limited kinds (their time shows on a
// ribbon instead). Coins bought in the shop show the double-coin event's multiple while it is in force; every
// other origin shows the count as it is.
#pragma once
#include "app/config/ResourceType.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "ui/kit/SourceOrigin.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::economy {
class DoubleCoinManager;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::ui {


class ResourceAmountController : public engine::Component, public di::IInjectable {
 public:
  // The kinds counted in minutes of use rather than in pieces.
  static bool IsInfinite(app::ResourceType type);

  // Set by the template.
  gui::Text* countText = nullptr;

  void Inject(di::Injector& in) override;

  void Setup(app::ResourceType type, int amount, SourceOrigin origin);

 private:
  economy::DoubleCoinManager* _doubleCoinManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::ui
