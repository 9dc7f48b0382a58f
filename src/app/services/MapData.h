// The map scene's shared objects, the object variations the player chose in this run, and the map's events.
#pragma once
#include <string>
#include <vector>

#include "app/services/SharedEvent.h"

namespace tilvane::engine {
// Holds map state that other code shares, together with the events that announce changes to it.
// The pointers are raw and nothing here deletes their objects, so a pointer is good only while its
// object lives. Each Fire method invokes its matching event, and FireOnAllObjectsLoaded also
// records that loading has finished. The lists are public, so their rules hold only for changes
// made through the two Set methods.
class GameObject;
}
namespace tilvane::meta {
class ObjectFacade;
class GroundObjectController;
class MapController;
}  // namespace tilvane::meta

namespace tilvane::app {

struct ObjectSelectedVariationData {
  std::string ObjectName;
  bool IsExtraVariation = false;
  int VariationIndex = 0;
  std::string ExtraVariationId;
};

struct ObjectUnlockedVariationsData {
  // Both values are required, and the ids are copied, so the caller's list may change afterwards.
  ObjectUnlockedVariationsData(std::string objectName, const std::vector<std::string>& extraVariationIds)
      : ObjectName(std::move(objectName)), ExtraVariationIds(extraVariationIds) {}
  std::string ObjectName;
  std::vector<std::string> ExtraVariationIds;
};

class MapData {
 public:
  engine::GameObject* PreloadObject = nullptr;
  meta::ObjectFacade* SelectedObjectFacade = nullptr;
  // Never cleared by this class, so it stays true through a later load unless other code resets
  // it.
  bool IsMapObjectLoadingFinished = false;
  meta::GroundObjectController* CurrentActiveGround = nullptr;
  meta::MapController* MapController = nullptr;
  std::vector<ObjectSelectedVariationData> SelectedVariations;
  // Names that differ only in case get separate records here, unlike in SelectedVariations.
  std::vector<ObjectUnlockedVariationsData> UnlockedExtraVariations;

  SharedEvent<> OnVariationPopupOpen;
  SharedEvent<> OnVariationPopupClose;
  SharedEvent<> OnVariationApply;
  SharedEvent<> OnVariationsLoaded;
  SharedEvent<> OnAllObjectsLoaded;
  SharedEvent<> OnMapGoingToChange;
  SharedEvent<bool> OnMapJustChanged;  // isTaskRunning
  SharedEvent<> OnMapChanged;
  SharedEvent<> OnMapsPopupOpened;
  SharedEvent<> OnMapsTutorialStart;

  // One record per object name, ignoring case; the latest choice last.
  void SetObjectSelectedVariation(const std::string& objectName, int variationIndex, bool isExtraVariation,
                                  const std::string& extraVariationId);
  // Names match exactly here; ids are appended without a test for duplicates.
  void SetObjectUnlockedExtraVariation(const std::string& objectName, const std::string& extraVariationId);

  void FireVariationPopupOpen() { OnVariationPopupOpen.Invoke(); }
  void FireVariationPopupClose() { OnVariationPopupClose.Invoke(); }
  void FireVariationApply() { OnVariationApply.Invoke(); }
  void FireOnVariationsLoaded() { OnVariationsLoaded.Invoke(); }
  void FireOnAllObjectsLoaded() {
    // Set before the event, so handlers see loading as finished, and code that subscribes too late
    // can test the flag instead.
    IsMapObjectLoadingFinished = true;
    OnAllObjectsLoaded.Invoke();
  }
  void FireOnMapGoingToChange() { OnMapGoingToChange.Invoke(); }
  void FireOnMapJustChanged(bool isTaskRunning) { OnMapJustChanged.Invoke(isTaskRunning); }
  void FireOnMapChanged() { OnMapChanged.Invoke(); }
  void FireOnMapsPopupOpened() { OnMapsPopupOpened.Invoke(); }
  void FireOnMapsTutorialStart() { OnMapsTutorialStart.Invoke(); }
};

}  // namespace tilvane::app
