// The goals panel of the heads-up display: one "<goal> <amount>" entry per goal of the level, in the level's
// order, with a tick once the goal is reached. The text is rebuilt only when an amount changes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class SessionDataContainer;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::level {

class LevelGoalsPanel : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  gui::Text* goalsText = nullptr;

  void Inject(di::Injector& in) override;
  // The text the panel shows for the goals as they stand.
  std::string GoalsText() const;

 protected:
  void Update() override;

 private:
  std::uint64_t Fingerprint() const;

  board::SessionDataContainer* _sessionDataContainer = nullptr;
  std::optional<std::uint64_t> _shown;  // none until the text is first written
};

}  // namespace tilvane::level
