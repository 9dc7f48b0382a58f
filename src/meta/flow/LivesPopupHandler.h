// Opens the lives popup through the popup queue. It shows by itself when the player has no lives left, no
// infinite lives run and the level side asked for it (CoreMetaData.ShowLivesPopup); while the stored life
// count is 0 its priority is 15 and it may show by itself again in the same run.
#pragma once
#include "meta/flow/LivesPopupController.h"
#include "meta/flow/PopupHandlerViaFactory.h"

namespace tilvane::app {
class CoreMetaData;
class SessionData;
}  // namespace tilvane::app
namespace tilvane::economy {
class LifeManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class LivesPopupHandler final : public PopupHandlerViaFactory<LivesPopupController, LivesPopupController::Factory> {
 public:
  static constexpr std::int32_t NoLivesPriority = 15;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  bool ShouldShowAutomaticallyMoreThanOncePerSession() override;
  std::int32_t GetPriority() override;
  void OnShow() override;

 private:
  bool HasNoStoredLives() const;

  economy::LifeManager* _lifeManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  app::SessionData* _sessionData = nullptr;
};

}  // namespace tilvane::meta
