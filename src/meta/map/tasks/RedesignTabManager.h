// The task list's redesign album as the task manager sees it: which cards the player owns, and the cards a
// finished task unlocks (the fashion game's unlock table). A card once owned stays owned; each new card raises
// the redesign tab's badge. Map scene; main thread only.
#pragma once
#include <vector>

#include "app/config/RedesignTabContainer.h"

namespace tilvane::app {
struct FashionGameConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class RedesignTabManager {
 public:
  virtual ~RedesignTabManager() = default;
  void Inject(di::Injector& in);

  // The cards of every owned picture, in the album's order.
  std::vector<app::RedesignCardData> GetCardsData() const;
  // Adds every card the table gives for `taskNumber` that is not owned yet.
  virtual void CheckCardUnlock(int taskNumber);

 private:
  const app::RedesignTabContainer* _album = nullptr;
  const app::FashionGameConfig* _fashionGameConfig = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::meta
