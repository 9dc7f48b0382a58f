// A destroyed cookie box throws up to three cookies onto distinct random cells of the current region: empty
// cells, or cells whose plain bead may be replaced. Each target cell stays fully locked while its cookie
// flies, so nothing falls into it and a second box destroyed in the same frame picks other cells.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class ICookiePresentationHandler;

class EntityCreationHandler;
class HitData;
class Items;
class RandomSlotSelectionHandler;

class CookieBoxSystem : public GameplaySystem {
 public:
  static constexpr int CookiesPerBox = 3;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::CookieBox});
  }
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  static bool IsValidSlot(const Slot& slot);

 private:
  ICookiePresentationHandler* _cookiePresentationHandler = nullptr;
  RandomSlotSelectionHandler* _randomSlotSelectionHandler = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  Items* _items = nullptr;
  HitData* _hitData = nullptr;
};

}  // namespace tilvane::board
