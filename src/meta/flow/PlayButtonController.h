// The map's play button: the next level's number, its difficulty's background (hard, super hard), the
// coming-soon look past the build's last level, or only the mini-game icon while a mini-game level waits.
// It sets itself up when made, again on every change of the current level (the number is written 50 ms
// later) and, while enabled, when a mini-game is won, skipped or downloaded and when the remote content is
// ready. A tap enters LevelStatus, which decides about lives. Bears the "play_button" tag.
//
// A level record whose difficulty is not Normal, Hard or SuperHard is logged as an out-of-range error and
// the button keeps what it showed.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/rx/CompositeDisposable.h"

namespace tilvane::app {
class CoroutineHandler;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::level {
class LevelModelManager;
class MiniGameManager;
}  // namespace tilvane::level
namespace tilvane::server {
class RemoteContentManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class MetaGameStateManager;

class PlayButtonController final : public engine::Component {
 public:
  static constexpr int LevelNumberDelayMilliseconds = 50;

  void Inject(di::Injector& in);

  // Set by the template.
  gui::Button* button = nullptr;
  gui::Image* buttonBackground = nullptr;
  gui::Text* levelNumberText = nullptr;
  engine::GameObject* comingSoonText = nullptr;
  std::string hardLevelSprite;
  std::string superHardLevelSprite;
  std::string graySprite;
  engine::GameObject* miniGameIcon = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Setup(bool isFirstTime);
  void OnClick();

 private:
  void ApplySetup();
  void WriteLevelNumber();

  MetaGameStateManager* _metaGameStateManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  level::LevelModelManager* _levelModelManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  level::MiniGameManager* _miniGameManager = nullptr;
  server::RemoteContentManager* _remoteContentManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::StringDatabase* _strings = nullptr;
  rx::CompositeDisposable _subscriptions;
  // The template's background, shown again by a normal level after a hard one or the coming-soon look.
  std::string _defaultSprite;
  std::uint64_t _onWin = 0, _onSkip = 0, _onContentDownload = 0, _onRemoteInitialized = 0, _onLocale = 0;
};

}  // namespace tilvane::meta
