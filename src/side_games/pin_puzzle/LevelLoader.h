// Picks the due level's template for the player and builds it under itself as it starts; reloads it on a
// retry. No due level, no configuration, or a level entry that cannot be used (a bad index, an empty, unsafe,
// missing or broken template) logs why and returns to the map; nothing is saved on those paths.
#pragma once
#include <optional>
#include <string>

#include "side_games/pin_puzzle/LevelPiece.h"
#include "side_games/pin_puzzle/LevelTemplate.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::side_games::pin_puzzle {

struct IMiniGameLevels;
struct ILevelResults;

class LevelLoader final : public LevelPiece {
 public:
  static constexpr const char* NoLevelMessage =
      "[MiniGame.LevelLoader]: Cannot load mini-game level because there is no level currently available. Returning to Map...";
  static constexpr const char* NoConfigMessage =
      "[MiniGame.LevelLoader]: Cannot load mini-game level because of the lack of config. Returning to Map...";
  static constexpr const char* ConfigIssueMessage =
      "[MiniGame.LevelLoader]: Cannot load mini-game level because of a level config issue. Returning to Map...";

  IMiniGameLevels* levels = nullptr;
  ILevelResults* results = nullptr;

  // From the lose popup a new attempt begins (retry count 0); otherwise a retry is counted.
  void Reload(bool isFromLosePopup);
  void Load();

  engine::GameObject* Level() const;
  const std::optional<LevelTemplate>& Template() const { return _template; }
  std::optional<int> LevelIndex() const { return _levelIndex; }

 protected:
  void Start() override { Load(); }
  void Update() override;

 private:
  void Fail(const char* message);

  std::optional<LevelTemplate> _template;
  std::optional<int> _levelIndex;
  double _glowAt = -1.0;
};

}  // namespace tilvane::side_games::pin_puzzle
