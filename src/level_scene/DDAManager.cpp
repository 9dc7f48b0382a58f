/*
 * Sums handler results over the cohort model's parameters into a point, blends that point with the
 * stored points of won levels, and looks up the segment that supplies the actions. OnLoseLevel and
 * OnWinLevel write the stored record: a loss adds time, a win appends its point and clears the
 * per-level fields. Separately, the task started by Initialize can put a remote configuration in
 * place of the injected local one for the generation limits. Inject must come first, because the
 * calculations dereference the injected pointers without checking them.
 */
#include "level_scene/DDAManager.h"

#include <stdexcept>
#include <string>

#include "app/services/DateTime.h"
#include "app/services/LogHelper.h"
#include "app/config/CohortEntities.h"
#include "level_scene/DDAConfigsProvider.h"
#include "storage/IPlayerCohort.h"
#include "level_scene/IPublicDataReader.h"
#include "level_scene/ParameterHandler.h"
#include "platform/di/Injector.h"
#include "server/DDADataManager.h"
#include "storage/DDAContextData.h"
#include "board/model/data/AssetLoadError.h"
#include "platform/json/JsonFields.h"

namespace tilvane::level {

using server::DDAFieldEnum;

DDAManager::DDAManager() = default;
DDAManager::~DDAManager() = default;

void DDAManager::Inject(di::Injector& in) {
  in(_ddaDataManager)(_ddaConfigsProvider)(_playerCohort)(_localConfigs)(_handlers);
  in.Optional(_publicDataReader);
}

void DDAManager::Initialize() {
  // The task stays in the member once started, so a second call finds it set and starts no second
  // read.
  if (_publicDataReader != nullptr && !_remoteFetch) _remoteFetch.emplace(GetRemoteItemGenerationConfig());
}

async::Task<> DDAManager::GetRemoteItemGenerationConfig() {
  const std::string text =
      co_await _publicDataReader->ReadPublicData(std::string(RemoteConfigCollection), std::string(RemoteConfigKey));
  // Leaving here keeps _remoteConfigs null, which is what makes the local configuration stay in
  // use.
  if (text.empty()) co_return;
  std::string source(RemoteConfigCollection);
  source += '/';
  source += RemoteConfigKey;
  // Parsing fills a separate object, so a document that fails halfway never leaves a partly read
  // configuration in use.
  auto remote = std::make_unique<app::DifficultyAdjustmentConfigs>();
  try {
    json::FieldReader<board::AssetLoadError> reader{source};
    const json::Json root = reader.Parse(text);
    if (!root.is_object()) reader.Fail("not a JSON object");
    reader.ReadRoot(root, *remote);
    // A document without a single generation row could serve no cohort.
    if (remote->itemGenerationConfig.generatorConfigs.empty()) reader.Fail("no generator configuration");
  } catch (const board::AssetLoadError& e) {
    app::LogHelper::WriteError(std::string("[DDAManager]: the remote configuration cannot be read, the local one stays: ") +
                               e.what());
    co_return;
  }
  // This assignment happens at most once, as only one read is started. A reference handed out
  // earlier points at the local object and stays valid, but it keeps showing the local values.
  _remoteConfigs = std::move(remote);
}

const app::DifficultyAdjustmentConfigs& DDAManager::GetDifficultyAdjustmentConfigs() const {
  return _remoteConfigs ? *_remoteConfigs : *_localConfigs;
}

// The configuration and the cohort are both looked up on each call, so calls made before and after
// the remote read ends can return rows of different documents.
const app::ItemGeneratorConfig& DDAManager::GetItemGeneratorConfig() {
  return app::GetCohortEntity(GetDifficultyAdjustmentConfigs().itemGenerationConfig.generatorConfigs,
                         _playerCohort->GetCohort(), "DifficultyAdjustmentConfigs itemGenerationConfig.generatorConfigs");
}

const DDAConfigs& DDAManager::Configs(app::CoreLevelContext context) {
  const DDAConfigs* configs = _ddaConfigsProvider->GetDDAConfigs(context);
  if (configs == nullptr) {
    throw std::runtime_error("[DDAManager]: no difficulty model for level context " +
                             std::to_string(static_cast<int>(context)));
  }
  return *configs;
}

const DDAModel& DDAManager::GetCurrentCohortDDAModel(app::CoreLevelContext context) {
  const DDAConfigs& configs = Configs(context);
  const std::string what = "DDAConfigs " + _ddaConfigsProvider->GetDDAConfigsPath(context) + " models";
  return app::GetCohortEntity(configs.models, _playerCohort->GetCohort(), what).model;
}

// None is turned away before the search, so a handler reporting None could not be returned. If two
// handlers share a type, the earlier one in the injected list wins.
ParameterHandler& DDAManager::GetParameterStrategy(DDAParameterType type) {
  if (type != DDAParameterType::None) {
    for (ParameterHandler* handler : _handlers)
      if (handler->Type() == type) return *handler;
  }
  throw std::out_of_range("type");
}

// A model without parameters gives 0. A parameter whose type has no handler throws out of the
// whole sum instead of being skipped.
float DDAManager::GetCurrentLevelPoint(app::CoreLevelContext context) {
  float point = 0.0f;
  for (const DDAParameter& parameter : GetCurrentCohortDDAModel(context).parameters)
    point += GetParameterStrategy(parameter.parameterType).GetParameterPoint(parameter, context);
  return point;
}

float DDAManager::GetAugmentedValueWithHistory(float point, app::CoreLevelContext context) {
  const std::vector<float> history = _ddaDataManager->GetContextData(context).levelDDAPointsHistory;
  // With no wins recorded the point is returned as it is, without its coefficient. This also keeps
  // the division below away from a zero weight.
  if (history.empty()) return point;
  double weighted = 0.0;
  double weights = 0.0;
  // The oldest entry has weight 1 and each later one weighs one more. A history of 2 then 5 gives
  // (1*2 + 2*5) / 3 = 4.
  for (std::size_t i = 0; i < history.size(); ++i) {
    weighted += static_cast<double>(i + 1) * history[i];
    weights += static_cast<double>(i + 1);
  }
  const double mean = weighted / weights;
  const DDAConfigs& configs = Configs(context);
  // With a mean of 4, a point of 6 and both coefficients at 0.5 the result is 2 + 3 = 5. The
  // coefficients are not normalised, so a pair that does not add up to 1 also scales the value.
  return static_cast<float>(mean * configs.passedLevelPointsCoefficient +
                            static_cast<double>(configs.currentLevelPointCoefficient) * point);
}

const DDASegment& DDAManager::GetDDASegment(app::CoreLevelContext context) {
  const DDAModel& model = GetCurrentCohortDDAModel(context);
  return model.GetSegment(GetAugmentedValueWithHistory(GetCurrentLevelPoint(context), context));
}

std::vector<DDAAction> DDAManager::GetDDAActions(app::CoreLevelContext context) {
  return GetDDASegment(context).actions;
}

void DDAManager::OnLoseLevel(float elapsedMinutes, app::CoreLevelContext context) {
  const storage::DDAContextData& record = _ddaDataManager->GetContextData(context);
  // A negative date means no loss yet, the state OnWinLevel restores. Later losses of the same
  // level keep the first stamp.
  if (record.levelFirstLoseDate < 0)
    _ddaDataManager->SetField(context, DDAFieldEnum::levelFirstLoseDate, app::DateTime::Now().Ticks);
  // Minutes add up over lost attempts: 3 stored and 2.5 elapsed give 5.5.
  const float duration = _ddaDataManager->GetContextData(context).levelDuration;
  _ddaDataManager->SetField(context, DDAFieldEnum::levelDuration, duration + elapsedMinutes);
}

void DDAManager::OnWinLevel(app::CoreLevelContext context) {
  std::vector<float> history = _ddaDataManager->GetContextData(context).levelDDAPointsHistory;
  // Keeps the newest nine so that the append below makes ten. A full list of 10 loses one entry,
  // and a longer one of 12 loses three.
  if (history.size() >= MaxHistoryPoints) history.erase(history.begin(), history.end() - (MaxHistoryPoints - 1));
  // The point has to be taken before the resets below, while the record still describes the level
  // just won. It is also computed before the first write, so an exception here leaves the record
  // unchanged.
  history.push_back(GetCurrentLevelPoint(context));
  _ddaDataManager->SetField(context, DDAFieldEnum::levelDDAPointsHistory, server::DDADataManager::Value(history));
  _ddaDataManager->SetField(context, DDAFieldEnum::levelFirstLoseDate, -1);
  _ddaDataManager->SetField(context, DDAFieldEnum::levelSinkCoins, 0);
  _ddaDataManager->SetField(context, DDAFieldEnum::levelDuration, 0);
  _ddaDataManager->SetField(context, DDAFieldEnum::levelFirstSession, -1);
  _ddaDataManager->SetField(context, DDAFieldEnum::levelFirstDay, -1);
  _ddaDataManager->SetField(context, DDAFieldEnum::levelRevenue, 0);
}

}  // namespace tilvane::level
