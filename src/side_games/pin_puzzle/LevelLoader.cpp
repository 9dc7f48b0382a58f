/*
 * Turns the player's current level index into a built level: the index picks a cohort entry, its
 * template is read and kept, and LevelBuilder puts the objects under this transform. Problems met
 * on the way go through Fail, which drops the template and leaves for the map. Reload removes the
 * old objects, runs the same Load, then raises the restart event and leaves the pins' glow to a
 * later Update.
 */
#include "side_games/pin_puzzle/LevelLoader.h"

#include "app/config/MiniGameConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "side_games/pin_puzzle/IMiniGameLevels.h"
#include "side_games/pin_puzzle/LevelBuilder.h"
#include "side_games/pin_puzzle/LevelData.h"

namespace tilvane::side_games::pin_puzzle {

void LevelLoader::Fail(const char* message) {
  core::Log::Warning(message);
  _template.reset();
  if (levels != nullptr) levels->ReturnToMap();
}

void LevelLoader::Load() {
  if (levels == nullptr) return;
  _levelIndex = levels->GetCurrentLevelIndex();
  if (!_levelIndex) return Fail(NoLevelMessage);
  if (!levels->HasConfigs()) return Fail(NoConfigMessage);
  const app::MiniGameConfigByCohort* cohort = levels->GetCohortEntity();
  const int index = *_levelIndex;
  if (cohort == nullptr || index < 0 || index >= static_cast<int>(cohort->levels.size()) ||
      cohort->levels[static_cast<std::size_t>(index)].levelPrefab.empty())
    return Fail(ConfigIssueMessage);
  const std::string& path = cohort->levels[static_cast<std::size_t>(index)].levelPrefab;
  try {
    _template = LoadLevelTemplate(path);
    LevelBuilder::Build(*_template, Context(), &transform(), results);
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[MiniGame.LevelLoader]: ") + e.what());
    // A throw midway can leave part of a level here, so its objects are switched off and destroyed
    // before leaving.
    for (int i = transform().ChildCount(); i-- > 0;) {
      engine::GameObject& child = transform().GetChild(i)->gameObject();
      child.SetActive(false);
      engine::Destroy(child);
    }
    Fail(ConfigIssueMessage);
  }
}

// After a Reload the old level can still be a child until the frame ends, so dying children are
// skipped.
engine::GameObject* LevelLoader::Level() const {
  for (engine::Transform* child : transform().Children())
    if (!child->gameObject().IsDestroying()) return &child->gameObject();
  return nullptr;
}

void LevelLoader::Reload(bool isFromLosePopup) {
  if (levels != nullptr) levels->SetRetryCountInLevel(isFromLosePopup ? 0 : levels->RetryCountInLevel() + 1);
  LevelData& level = *Context().levelData;
  // Must precede Load: counting was closed by the old level, and CountItemType ignores calls until
  // it is reopened.
  level.ResetItemCounts();
  for (int i = transform().ChildCount(); i-- > 0;) {
    engine::GameObject& child = transform().GetChild(i)->gameObject();
    // Stopped now, gone at the end of the frame: the old level's bodies leave the world before the new ones step.
    child.SetActive(false);
    engine::Destroy(child);
  }
  Load();
  level.ReportRestart();
  // Due one millisecond on, so the glow is sent from Update; a negative time means none is
  // pending.
  _glowAt = core::Time::CurrentTime() + 0.001;
}

void LevelLoader::Update() {
  if (_glowAt >= 0.0 && core::Time::CurrentTime() >= _glowAt) {
    _glowAt = -1.0;
    Context().levelData->ShowPinGlow();
  }
}

}  // namespace tilvane::side_games::pin_puzzle
