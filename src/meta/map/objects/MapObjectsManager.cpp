/*
 * Keeps two lists in the saved meta game data: the extra variation ids unlocked for each object,
 * and the one id chosen for it. An id must be unlocked before it can be chosen, and dropping the
 * choice leaves the unlock in place. Inject must run first, as the other methods work directly on
 * _database, and changes are saved at once.
 */
#include "meta/map/objects/MapObjectsManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {

namespace {

// The pointer leads into the list itself, so callers can edit the entry in place. It must not be
// kept across an insertion or removal.
template <class List>
auto* FirstOf(List& list, const std::string& objectName) {
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.objectName == objectName; });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

void MapObjectsManager::Inject(di::Injector& in) {
  storage::PlayerPrefsManager* prefs = nullptr;
  in(prefs);
  _database = prefs->MetaGameData;
}

bool MapObjectsManager::IsAnyExtraVariationsUnlocked(const std::string& objectName) const {
  // An entry is enough, because AddUnlockedExtraVariation creates one only together with its first
  // id.
  return FirstOf(_database->UnlockedExtraVariations(), objectName) != nullptr;
}

bool MapObjectsManager::IsExtraVariationUnlocked(const std::string& objectName, const std::string& id) const {
  const auto* entry = FirstOf(_database->UnlockedExtraVariations(), objectName);
  return entry != nullptr && std::find(entry->unlockedIds.begin(), entry->unlockedIds.end(), id) != entry->unlockedIds.end();
}

int MapObjectsManager::GetUnlockedExtraVariationsCount(const std::string& objectName) const {
  const auto* entry = FirstOf(_database->UnlockedExtraVariations(), objectName);
  return entry != nullptr ? static_cast<int>(entry->unlockedIds.size()) : 0;
}

void MapObjectsManager::AddUnlockedExtraVariation(const std::string& objectName, const std::string& id) {
  auto& unlocked = _database->UnlockedExtraVariations();
  // An id is kept once per object: adding "b" to {"a"} gives {"a", "b"}, and adding it again
  // changes nothing, so the count stays 2. The save runs in either case.
  if (auto* entry = FirstOf(unlocked, objectName)) {
    if (std::find(entry->unlockedIds.begin(), entry->unlockedIds.end(), id) == entry->unlockedIds.end())
      entry->unlockedIds.push_back(id);
  } else {
    unlocked.push_back({objectName, {id}});
  }
  _database->SaveJsonObject(false);
}

bool MapObjectsManager::IsObjectInExtraVariationMode(const std::string& objectName) const {
  return FirstOf(_database->ChosenExtraVariations(), objectName) != nullptr;
}

void MapObjectsManager::ChooseExtraVariation(const std::string& objectName, const std::string& id) {
  // Tested before the list is touched, so a refused choice leaves the saved data as it was.
  if (!IsExtraVariationUnlocked(objectName, id)) throw std::invalid_argument("Chosen Id is not unlocked yet!");
  auto& chosen = _database->ChosenExtraVariations();
  // A new choice replaces the old one, which keeps one chosen id per object.
  if (auto* entry = FirstOf(chosen, objectName)) entry->chosenId = id;
  else chosen.push_back({objectName, id});
  _database->SaveJsonObject(false);
}

void MapObjectsManager::RemoveExtraVariation(const std::string& objectName) {
  auto& chosen = _database->ChosenExtraVariations();
  // Without a choice there is nothing to remove, and the save is skipped.
  if (FirstOf(chosen, objectName) == nullptr) return;
  std::erase_if(chosen, [&](const auto& entry) { return entry.objectName == objectName; });
  _database->SaveJsonObject(false);
}

// No choice gives nullopt and a logged warning; IsObjectInExtraVariationMode answers the same
// question without the log line.
std::optional<std::string> MapObjectsManager::GetObjectExtraVariationId(const std::string& objectName) const {
  if (const auto* entry = FirstOf(_database->ChosenExtraVariations(), objectName)) return entry->chosenId;
  core::Log::Warning("Object: " + objectName + " is not in extra variation mode!");
  return std::nullopt;
}

}  // namespace tilvane::meta
