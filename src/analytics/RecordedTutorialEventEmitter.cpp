/*
 * Records the tutorial's start, finish and steps as events that all carry the family "Tutorial"; a
 * step adds its number, widened to 64 bits, and its name and source.
 */
#include "analytics/RecordedTutorialEventEmitter.h"

#include <cstdint>
#include <string>

namespace tilvane::analytics {

void RecordedTutorialEventEmitter::OnTutorialStart() { Send("OnTutorialStart", {{"family", std::string("Tutorial")}}); }

void RecordedTutorialEventEmitter::OnTutorialFinish() { Send("OnTutorialFinish", {{"family", std::string("Tutorial")}}); }

void RecordedTutorialEventEmitter::OnTutorialStep(const TutorialStepAnalyticData& data) {
  Send("OnTutorialStep", {{"family", std::string("Tutorial")},
                          {"step", std::int64_t{data.Step}},
                          {"name", data.Name},
                          {"source", data.Source}});
}

}  // namespace tilvane::analytics
