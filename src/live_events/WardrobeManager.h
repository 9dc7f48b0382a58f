// The character wardrobe: which characters and outfits the player has, which outfit each character wears,
// and when the wardrobe opens (WardrobeConfig's pre-activation and activation levels). Unlocking and
// selecting save the wardrobe's data and raise their events; a store purchase of an outfit's package
// unlocks and selects it and raises OutfitPurchased. A character wears at most one selected outfit; with
// none it wears its default one. Application-wide; main thread only.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/config/CharacterType.h"
#include "app/config/WardrobeConfig.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::live_events {

// Which wardrobe popup the wardrobe's button opens.
enum class WardrobePopupKind { None, Wardrobe, Activation };

class WardrobeManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override {}

  // None below the activation level; else the wardrobe when its tutorial is done or `forceNoActivation`,
  // else its activation popup.
  WardrobePopupKind GetCurrentPopupHandlerType(bool forceNoActivation) const;
  // From the pre-activation level up to, not including, the activation level.
  bool IsInPreActivationPhase() const;
  // The characters whose story task has been done (minTaskNumber at most the last done task).
  std::vector<app::CharacterType> GetUnlockedCharacters() const;
  std::vector<std::string> GetAllOutfitIds(app::CharacterType character) const;
  const app::WardrobeCharacterOutfits* GetCharacterInfo(app::CharacterType character) const;
  const app::WardrobeOutfit* GetOutfit(std::string_view outfitId) const;
  app::CharacterType GetCharacterOf(std::string_view outfitId) const;
  const app::WardrobeOutfit* GetSelectedOrDefaultOutfit(app::CharacterType character) const;
  // Owned when unlocked; with `trueIfFree` also an outfit that costs nothing, with `trueIfDefault` also the
  // character's default outfit.
  bool IsOutfitOwned(std::string_view outfitId, bool trueIfFree, bool trueIfDefault) const;
  bool IsOutfitSelectedOrDefault(std::string_view outfitId) const;
  // An unknown outfit changes nothing.
  void SelectOutfit(const std::string& outfitId);
  void UnlockOutfit(const std::string& outfitId);
  // The outfit sold in that store package: unlocked, selected, OutfitPurchased. An unknown package is logged.
  void OnOutfitPurchased(const std::string& packageId);

  // Forgets every owned and selected outfit (saved); the wardrobe reads its data afresh from then on.
  void ClearData();
  // The pre-activation tutorial counts as not shown and the tutorial as not done (saved).
  void ClearTutorialDone();

  core::Event<const app::WardrobeOutfit&> OutfitSelected;
  core::Event<const app::WardrobeOutfit&> OutfitUnlocked;
  core::Event<const app::WardrobeOutfit&> OutfitPurchased;

  void Set(const app::WardrobeConfig* config, storage::PlayerPrefsManager* playerPrefsManager) {
    _config = config;
    _playerPrefsManager = playerPrefsManager;
  }

 private:
  int CurrentLevel() const;
  const std::vector<std::string>* Owned() const;
  const std::vector<std::string>* Selected() const;

  const app::WardrobeConfig* _config = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::live_events
