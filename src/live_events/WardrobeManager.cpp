/*
 * Answers wardrobe questions by joining two sources: the config, which lists the characters and
 * their outfits, and the saved data, which holds the owned and selected ids. Lookups scan the
 * config in order and hand out pointers into it, so a result must not outlive the config. Either
 * source may be absent, and the code tests for that before using it. Selecting and unlocking write
 * the saved data first and raise their event afterwards; a purchase runs both and then raises its
 * own.
 */
#include "live_events/WardrobeManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"
#include "storage/WardrobeData.h"

namespace tilvane::live_events {

namespace {
// A null list, which Owned and Selected return when there is no saved data, contains nothing.
bool Contains(const std::vector<std::string>* list, std::string_view id) {
  return list && std::find(list->begin(), list->end(), id) != list->end();
}
}  // namespace

void WardrobeManager::Inject(di::Injector& in) { in.Optional(_config).Optional(_playerPrefsManager); }

// Without saved data the level is 0, which keeps the wardrobe closed for any activation level
// above 0.
int WardrobeManager::CurrentLevel() const {
  return _playerPrefsManager && _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
}

const std::vector<std::string>* WardrobeManager::Owned() const {
  return _playerPrefsManager && _playerPrefsManager->WardrobeData ? &_playerPrefsManager->WardrobeData->OwnedOutfitIds()
                                                                   : nullptr;
}

const std::vector<std::string>* WardrobeManager::Selected() const {
  return _playerPrefsManager && _playerPrefsManager->WardrobeData
             ? &_playerPrefsManager->WardrobeData->SelectedOutfitIds()
             : nullptr;
}

// Raises no event, so listeners to OutfitSelected and OutfitUnlocked are not told of the reset.
void WardrobeManager::ClearData() {
  if (!_playerPrefsManager || !_playerPrefsManager->WardrobeData) return;
  _playerPrefsManager->WardrobeData->ClearOwnedOutfits();
  _playerPrefsManager->WardrobeData->SetSelectedOutfitIds({});
}

void WardrobeManager::ClearTutorialDone() {
  if (!_playerPrefsManager || !_playerPrefsManager->WardrobeData) return;
  _playerPrefsManager->WardrobeData->SetIsPreActivationTutorialShown(false);
  _playerPrefsManager->WardrobeData->SetIsTutorialDone(false);
}

WardrobePopupKind WardrobeManager::GetCurrentPopupHandlerType(bool forceNoActivation) const {
  if (!_config || CurrentLevel() < _config->activationLevel) return WardrobePopupKind::None;
  // Absent wardrobe data counts as a tutorial not done, which leads to the activation popup unless
  // the caller forces the wardrobe.
  const bool tutorialDone =
      _playerPrefsManager && _playerPrefsManager->WardrobeData && _playerPrefsManager->WardrobeData->IsTutorialDone();
  return tutorialDone || forceNoActivation ? WardrobePopupKind::Wardrobe : WardrobePopupKind::Activation;
}

// With a pre-activation level of 15 and an activation level of 20, levels 15 to 19 answer true; at
// 20 GetCurrentPopupHandlerType takes over.
bool WardrobeManager::IsInPreActivationPhase() const {
  const int level = CurrentLevel();
  return _config && level >= _config->preActivationLevel && level < _config->activationLevel;
}

std::vector<app::CharacterType> WardrobeManager::GetUnlockedCharacters() const {
  std::vector<app::CharacterType> characters;
  if (!_config) return characters;
  // With no task data the last done task is 0, so just the characters whose minTaskNumber is 0 or
  // less are unlocked.
  const int lastTask =
      _playerPrefsManager && _playerPrefsManager->TasksData ? _playerPrefsManager->TasksData->LastDoneTaskNumber() : 0;
  for (const auto& entry : _config->characterOutfits)
    if (entry.minTaskNumber <= lastTask) characters.push_back(entry.character);
  return characters;
}

const app::WardrobeCharacterOutfits* WardrobeManager::GetCharacterInfo(app::CharacterType character) const {
  if (!_config) return nullptr;
  for (const auto& entry : _config->characterOutfits)
    if (entry.character == character) return &entry;
  return nullptr;
}

std::vector<std::string> WardrobeManager::GetAllOutfitIds(app::CharacterType character) const {
  std::vector<std::string> ids;
  if (const auto* info = GetCharacterInfo(character))
    for (const auto& outfit : info->outfits) ids.push_back(outfit.id);
  return ids;
}

const app::WardrobeOutfit* WardrobeManager::GetOutfit(std::string_view outfitId) const {
  if (!_config || outfitId.empty()) return nullptr;
  for (const auto& entry : _config->characterOutfits)
    for (const auto& outfit : entry.outfits)
      if (outfit.id == outfitId) return &outfit;
  return nullptr;
}

// An id the config does not know gives None, which SelectOutfit relies on when it filters the
// saved selection.
app::CharacterType WardrobeManager::GetCharacterOf(std::string_view outfitId) const {
  if (!_config) return app::CharacterType::None;
  for (const auto& entry : _config->characterOutfits)
    for (const auto& outfit : entry.outfits)
      if (outfit.id == outfitId) return entry.character;
  return app::CharacterType::None;
}

// Two passes are needed: a selected outfit must win even when the default one stands earlier in
// the config. The result is null when the character is unknown, or has neither a selected nor a
// default outfit.
const app::WardrobeOutfit* WardrobeManager::GetSelectedOrDefaultOutfit(app::CharacterType character) const {
  const auto* info = GetCharacterInfo(character);
  if (!info) return nullptr;
  const auto* selected = Selected();
  for (const auto& outfit : info->outfits)
    if (Contains(selected, outfit.id)) return &outfit;
  for (const auto& outfit : info->outfits)
    if (outfit.isDefault) return &outfit;
  return nullptr;
}

// The config is asked first, so an id that is saved as owned but no longer configured answers
// false.
bool WardrobeManager::IsOutfitOwned(std::string_view outfitId, bool trueIfFree, bool trueIfDefault) const {
  const auto* outfit = GetOutfit(outfitId);
  if (!outfit) return false;
  if (Contains(Owned(), outfitId)) return true;
  if (trueIfDefault && outfit->isDefault) return true;
  // Free means no coin price and no store package. An outfit with 0 coins and a package id is sold
  // for money, so it does not pass as free.
  return trueIfFree && outfit->coins == 0 && outfit->packageId.empty();
}

// Compares ids with what the character would wear now, so a default outfit answers false once
// another outfit of that character is selected.
bool WardrobeManager::IsOutfitSelectedOrDefault(std::string_view outfitId) const {
  const auto* worn = GetSelectedOrDefaultOutfit(GetCharacterOf(outfitId));
  return worn && worn->id == outfitId;
}

// Ownership is not tested here; the call changes the selection alone.
void WardrobeManager::SelectOutfit(const std::string& outfitId) {
  const auto* outfit = GetOutfit(outfitId);
  if (!outfit || !_playerPrefsManager || !_playerPrefsManager->WardrobeData) return;
  const auto character = GetCharacterOf(outfitId);
  std::vector<std::string> selected;
  // The selection is one flat list for all characters, so the new list keeps the other characters'
  // ids and drops this character's. If a1 and a2 belong to one character and b1 to another,
  // selecting a2 turns {a1, b1} into {b1, a2}. Saved ids unknown to the config map to None and are
  // kept for a configured character.
  for (const auto& id : _playerPrefsManager->WardrobeData->SelectedOutfitIds())
    if (GetCharacterOf(id) != character) selected.push_back(id);
  selected.push_back(outfitId);
  _playerPrefsManager->WardrobeData->SetSelectedOutfitIds(std::move(selected));
  // Raised after the write, so a listener that asks for the worn outfit gets the new one.
  OutfitSelected.Invoke(*outfit);
}

void WardrobeManager::UnlockOutfit(const std::string& outfitId) {
  const auto* outfit = GetOutfit(outfitId);
  if (!outfit || !_playerPrefsManager || !_playerPrefsManager->WardrobeData) return;
  // An outfit already owned is not added a second time, but OutfitUnlocked is still raised below.
  if (!Contains(Owned(), outfitId)) _playerPrefsManager->WardrobeData->UnlockOutfit(outfitId);
  OutfitUnlocked.Invoke(*outfit);
}

void WardrobeManager::OnOutfitPurchased(const std::string& packageId) {
  const app::WardrobeOutfit* bought = nullptr;
  // An empty package id is turned away first, since outfits not sold in the store have an empty
  // packageId and would match it. The scan does not stop at a match: if two outfits share a
  // package, the last one in the config is taken.
  if (_config && !packageId.empty())
    for (const auto& entry : _config->characterOutfits)
      for (const auto& outfit : entry.outfits)
        if (outfit.packageId == packageId) bought = &outfit;
  if (!bought) {
    core::Log::Warning("[WardrobeManager]: no outfit is sold in package " + packageId);
    return;
  }
  // OutfitPurchased comes last, after the steps that save the outfit as owned and selected, so
  // listeners hear OutfitUnlocked, OutfitSelected and OutfitPurchased in that order.
  UnlockOutfit(bought->id);
  SelectOutfit(bought->id);
  OutfitPurchased.Invoke(*bought);
}

}  // namespace tilvane::live_events
