// The in-house event schema's fixed words, its transaction ids and its table of tutorial steps.
#pragma once
#include <map>

#include "analytics/TutorialStepAnalyticData.h"

namespace tilvane::analytics {

struct NuvelaEventConstant {
  static constexpr const char* ResultWinPageName = "result_win";
  static constexpr const char* ResultLosePageName = "result_lose";
  static constexpr const char* MatchPageName = "match";
  static constexpr const char* EndMatchActivityType = "end_match";
  static constexpr const char* PreMatchActivityType = "pre_match";
  static constexpr const char* InMatchActivityType = "in_match";
  static constexpr const char* ResultWinActivityName = "result_win";
  static constexpr const char* ResultLoseActivityName = "result_lose";
  static constexpr const char* ResultChoicesActivityName = "result_choices";
  static constexpr const char* LoadMatchActivityName = "load_match";
  static constexpr const char* InMatchBackActivityName = "in_match_back";

  // Transaction ids: resources only came in, only went out, or both.
  static constexpr int Source = 0;
  static constexpr int Sink = 1;
  static constexpr int SourceAndSink = 10;

  // Steps 1 to 54, each record's Step equal to its key; built once, on first use.
  static const std::map<int, analytics::TutorialStepAnalyticData>& TutorialStepAnalyticData();
};

}  // namespace tilvane::analytics
