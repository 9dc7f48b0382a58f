// The eight parameter handlers of the difficulty model and their shared base.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "app/services/LogHelper.h"
#include "level_scene/LevelAgeDiffHandler.h"
#include "level_scene/LevelAttemptsHandler.h"
#include "level_scene/LevelCoinSinkHandler.h"
#include "level_scene/LevelCoinSinkPercentageHandler.h"
#include "level_scene/LevelNumberHandler.h"
#include "level_scene/LevelRevenueHandler.h"
#include "level_scene/LevelSessionDiffHandler.h"
#include "level_scene/LevelSessionDurationHandler.h"
#include "platform/di/Injector.h"
#include "server/DDADataManager.h"
#include "storage/AnalyticsData.h"
#include "storage/CoreGameData.h"
#include "storage/DDAContextData.h"
#include "storage/MedalRaceData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::level {

void ParameterHandler::Inject(di::Injector& in) { in(_ddaDataManager)(_playerPrefsManager); }

const storage::DDAContextData& ParameterHandler::Statistics(app::CoreLevelContext context) {
  return _ddaDataManager->GetContextData(context);
}

// Checked up front by the rules that index the list directly, since operator[] does no bounds
// check of its own.
void ParameterHandler::RequireSubParameters(const DDAParameter& specs, std::size_t count) {
  if (specs.subParameters.size() < count) {
    throw std::out_of_range("DDAParameter " + std::to_string(static_cast<int>(specs.parameterType)) +
                            ": subParameters holds " + std::to_string(specs.subParameters.size()) +
                            " entries, the rule reads " + std::to_string(count));
  }
}

// An index needs one entry more than its value: reading index 2 requires a list of at least 3.
float ParameterHandler::SubParameter(const DDAParameter& specs, std::size_t index) {
  RequireSubParameters(specs, index + 1);
  return specs.subParameters[index];
}

// The losses in the current level are the value itself; a negative count is raised to 0.
float LevelAttemptsHandler::GetParameterValue(const DDAParameter&, app::CoreLevelContext context) {
  const int losses = Statistics(context).loseCountInCurrentLevel;
  return static_cast<float>(losses < 0 ? 0 : losses);
}

// Gives the whole number of times the divisor fits in the coins spent on the level: 250 coins over
// a divisor of 100 give 2.5, cut to 2. The list must hold five entries although only the first is
// read here.
float LevelCoinSinkHandler::GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) {
  RequireSubParameters(specs, 5);
  const float quotient = static_cast<float>(Statistics(context).levelSinkCoins) / specs.subParameters[0];
  // Coins over a zero divisor are infinite and count as the lowest whole number, as does a quotient too
  // large for 32 bits; no coins over a zero divisor count as none.
  if (std::isnan(quotient)) return 0.0f;
  constexpr float kLimit = 2147483648.0f;  // 2^31
  // Casting a float outside the 32-bit range to an integer is undefined, so such quotients are
  // caught before the cast. The upper bound is excluded because 2^31 itself does not fit, while
  // -2^31 does.
  if (!std::isfinite(quotient) || quotient >= kLimit || quotient < -kLimit)
    return static_cast<float>(std::numeric_limits<std::int32_t>::min());
  return static_cast<float>(static_cast<std::int32_t>(quotient));
}

// Sorts the spent share of all coins, spent plus still held, into bands: entries 1, 3 and 5 are
// inclusive upper limits, and the entry after each is its value. With limits 0.25, 0.5 and 0.75,
// 300 spent and 700 held give 0.3, which picks entry 4. The limits must ascend, or a later band
// can never be reached.
float LevelCoinSinkPercentageHandler::GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) {
  RequireSubParameters(specs, 8);
  const auto& sub = specs.subParameters;
  const float sink = static_cast<float>(Statistics(context).levelSinkCoins);
  const float share = sink / (sink + static_cast<float>(PlayerPrefs().ResourcesData->Coins()));
  // With nothing spent and nothing left the share is not a number and falls through to the last band.
  if (share == 0.0f) return sub[0];
  if (share <= sub[1]) return sub[2];
  if (share <= sub[3]) return sub[4];
  if (share <= sub[5]) return sub[6];
  return sub[7];
}

// The base-3 logarithm of the duration, so each tripling adds one: 3 minutes give 1 and 9 give 2.
// Below one minute the logarithm would be negative, or minus infinity at zero, hence the early 0.
float LevelSessionDurationHandler::GetParameterValue(const DDAParameter&, app::CoreLevelContext context) {
  const double minutes = Statistics(context).levelDuration;
  if (minutes < 1.0) return 0.0f;
  return static_cast<float>(std::log(minutes) / std::log(3.0));
}

// Counts sessions since the level's first one: session 12 with a first session of 9 gives 3, and
// the first session itself gives 0.
float LevelSessionDiffHandler::GetParameterValue(const DDAParameter&, app::CoreLevelContext context) {
  return static_cast<float>(PlayerPrefs().AnalyticsData->Session() - Statistics(context).levelFirstSession);
}

// Each unit of age since the level's first day counts one half: age 7 with a first day of 4 gives
// 1.5.
float LevelAgeDiffHandler::GetParameterValue(const DDAParameter&, app::CoreLevelContext context) {
  return static_cast<float>(PlayerPrefs().AnalyticsData->Age() - Statistics(context).levelFirstDay) * 0.5f;
}

// Exactly zero revenue has its own value in entry 0. Otherwise entries 1 and 3 are inclusive upper
// limits for entries 2 and 4, and anything above both takes entry 5.
float LevelRevenueHandler::GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) {
  RequireSubParameters(specs, 6);
  const auto& sub = specs.subParameters;
  const float revenue = static_cast<float>(Statistics(context).levelRevenue);
  if (revenue == 0.0f) return sub[0];
  if (revenue <= sub[1]) return sub[2];
  if (revenue <= sub[3]) return sub[4];
  return sub[5];
}

// Unlike the rules that demand a full list, this one falls back to 100 instead of throwing. An
// empty list is logged, while a zero divisor is replaced silently. Level 250 over 100 gives 2.5,
// with the fraction kept.
float LevelNumberHandler::GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) {
  constexpr float kDefaultDivisor = 100.0f;
  float divisor = kDefaultDivisor;
  if (specs.subParameters.empty()) {
    app::LogHelper::WriteError("[LevelNumberHandler]: no sub-parameter for the divisor, using 100");
  } else if (specs.subParameters[0] != 0.0f) {
    divisor = specs.subParameters[0];
  }
  // The medal race has its own level numbering; every other context uses the main level.
  const int level = context == app::CoreLevelContext::MedalRace ? PlayerPrefs().MedalRaceData->CurrentLevelNumber()
                                                                : PlayerPrefs().CoreGameData->CurrentLevel();
  return static_cast<float>(level) / divisor;
}

}  // namespace tilvane::level
