/*
 * Notes each tutorial call in a list or counter, then passes it to the emitters that Inject
 * collected. A level's step is first turned by GetIndex into a key of the constant step table,
 * while a map step is used as the key directly. A step without a table record is noted but not
 * sent.
 */
#include "analytics/TutorialEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/ITutorialEventEmitter.h"
#include "analytics/NuvelaEventConstant.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void TutorialEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

// Places the steps of separate levels on one rising sequence without overlap, though with gaps:
// level 1 step 2 gives 2, level 2 step 1 gives 1 + 6 = 7. A step outside the level's range, such
// as level 2 step 5, or a level not listed gives -1.
int TutorialEventEmitter::GetIndex(int levelNumber, int tutorialStep) {
  const auto within = [&](int last) { return tutorialStep >= 1 && tutorialStep <= last; };
  switch (levelNumber) {
    case 1: return within(2) ? tutorialStep : -1;
    case 2: return within(4) ? tutorialStep + 6 : -1;
    case 3: return within(5) ? tutorialStep + 13 : -1;
    case 4: return within(5) ? tutorialStep + 18 : -1;
    case 5: return within(3) ? tutorialStep + 23 : -1;
    case 6: return within(5) ? tutorialStep + 26 : -1;
    // Only step 1 passes the check, so the index can be written out instead of added up.
    case 8: return within(1) ? 32 : -1;
    case 9: return within(2) ? tutorialStep + 34 : -1;
    case 12: return within(1) ? 38 : -1;
    case 18: return within(1) ? 41 : -1;
    case 21: return within(2) ? tutorialStep + 41 : -1;
    case 22: return within(1) ? 45 : -1;
    case 27: return within(2) ? tutorialStep + 45 : -1;
    case 31: return within(1) ? 48 : -1;
    case 36: return within(2) ? tutorialStep + 48 : -1;
    case 41: return within(1) ? 51 : -1;
    case 51: return within(1) ? 52 : -1;
    case 91: return within(1) ? 53 : -1;
    case 131: return within(1) ? 54 : -1;
    default: return -1;
  }
}

std::optional<TutorialStepAnalyticData> TutorialEventEmitter::GetData(int index) {
  const auto& table = NuvelaEventConstant::TutorialStepAnalyticData();
  // The lookup leaves the shared table unchanged when the index is missing, and the caller gets a
  // copy of a found record.
  const auto found = table.find(index);
  if (found == table.end()) return std::nullopt;
  return found->second;
}

void TutorialEventEmitter::OnTutorialStep(std::int32_t levelNumber, std::int32_t step) {
  // Stored before the lookups, so steps that are never sent are kept as well.
  TutorialSteps.emplace_back(levelNumber, step);
  const int index = GetIndex(levelNumber, step);
  if (index == -1) return;
  const std::optional<TutorialStepAnalyticData> record = GetData(index);
  if (!record) return;
  ForwardToAll(_eventEmitters, "Tutorial.OnTutorialStep", [&](ITutorialEventEmitter& e) { e.OnTutorialStep(*record); });
}

void TutorialEventEmitter::OnTutorialStep(std::int32_t step) {
  MapTutorialSteps.push_back(step);
  const std::optional<TutorialStepAnalyticData> record = GetData(step);
  if (!record) return;
  // Uses the same operation name as the level overload, so a logged error does not tell which of
  // the two ran.
  ForwardToAll(_eventEmitters, "Tutorial.OnTutorialStep", [&](ITutorialEventEmitter& e) { e.OnTutorialStep(*record); });
}

void TutorialEventEmitter::OnTutorialStart() {
  ++TutorialStarts;
  ForwardToAll(_eventEmitters, "Tutorial.OnTutorialStart", [](ITutorialEventEmitter& e) { e.OnTutorialStart(); });
}

void TutorialEventEmitter::OnTutorialFinish() {
  ++TutorialFinishes;
  ForwardToAll(_eventEmitters, "Tutorial.OnTutorialFinish", [](ITutorialEventEmitter& e) { e.OnTutorialFinish(); });
}

}  // namespace tilvane::analytics
