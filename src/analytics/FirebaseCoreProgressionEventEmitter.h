// The analytics service's level events: a flag when one of the milestone levels is won; nothing else.
#pragma once
#include "analytics/ICoreGameEventEmitter.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::analytics {

class CoreLevelAnalyticsData;
class FirebaseEventHelper;
class NuvelaEventHelper;

class FirebaseCoreProgressionEventEmitter final : public ICoreGameEventEmitter {
 public:
  void Inject(di::Injector& in);
  void Win(const board::LevelModel& level, std::int32_t remainingMoves, std::int32_t coinReward,
           app::CoreLevelContext context) override;

  // The milestone's event name; nullptr for any other level.
  static const char* WinEventName(int levelNumber);

 private:
  FirebaseEventHelper* _firebase = nullptr;
  NuvelaEventHelper* _nuvela = nullptr;
  const CoreLevelAnalyticsData* _data = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
};

}  // namespace tilvane::analytics
