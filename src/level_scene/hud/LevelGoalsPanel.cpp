#include "level_scene/hud/LevelGoalsPanel.h"

#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/TargetItem.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"

namespace tilvane::level {

void LevelGoalsPanel::Inject(di::Injector& in) {
  in(_sessionDataContainer);
  Update();
}

std::string LevelGoalsPanel::GoalsText() const {
  std::string text;
  const auto& trackers = _sessionDataContainer->GetData<board::session::TargetData>().TargetTrackers;
  for (const auto& tracker : trackers) {
    if (!text.empty()) text += "\n";
    const auto value = static_cast<std::int32_t>(tracker->Type);
    text += board::EnumTraits<board::TargetItem>::Names()[value];
    const std::int32_t remaining = tracker->TotalRemainingAmount();
    text += remaining > 0 ? " " + std::to_string(remaining) : " \u2713";
  }
  return text;
}

// Each goal's remaining amount folded in, so a change of any of them is seen without building the text. Unsigned:
// four goals or more run past 64 bits, and only an unsigned product wraps instead of overflowing.
std::uint64_t LevelGoalsPanel::Fingerprint() const {
  std::uint64_t value = 0;
  for (const auto& tracker : _sessionDataContainer->GetData<board::session::TargetData>().TargetTrackers)
    value = value * 1000003u + static_cast<std::uint64_t>(static_cast<std::uint32_t>(tracker->TotalRemainingAmount())) + 1u;
  return value;
}

void LevelGoalsPanel::Update() {
  if (_sessionDataContainer == nullptr || goalsText == nullptr) return;
  const std::uint64_t now = Fingerprint();
  if (_shown == now) return;
  _shown = now;
  goalsText->SetText(GoalsText());
}

}  // namespace tilvane::level
