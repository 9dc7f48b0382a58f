// The saved extra variations of the map objects: which extra looks each object has unlocked and which one
// it shows. Every change is saved at once with the meta-game data. All by object name; an object's record
// is the first with its name.
#pragma once
#include <optional>
#include <string>

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class MetaGameData;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::meta {

class MapObjectsManager {
 public:
  MapObjectsManager() = default;
  explicit MapObjectsManager(storage::MetaGameData* database) : _database(database) {}
  void Inject(di::Injector& in);

  bool IsAnyExtraVariationsUnlocked(const std::string& objectName) const;
  bool IsExtraVariationUnlocked(const std::string& objectName, const std::string& id) const;
  int GetUnlockedExtraVariationsCount(const std::string& objectName) const;
  // An id already unlocked is stored once.
  void AddUnlockedExtraVariation(const std::string& objectName, const std::string& id);
  bool IsAnyExtraVariationChosen(const std::string& objectName) const { return IsObjectInExtraVariationMode(objectName); }
  bool IsObjectInExtraVariationMode(const std::string& objectName) const;
  // Throws std::invalid_argument "Chosen Id is not unlocked yet!" for an id the object has not unlocked;
  // nothing is saved then.
  void ChooseExtraVariation(const std::string& objectName, const std::string& id);
  void RemoveExtraVariation(const std::string& objectName);
  std::optional<std::string> GetObjectExtraVariationId(const std::string& objectName) const;

 private:
  storage::MetaGameData* _database = nullptr;
};

}  // namespace tilvane::meta
