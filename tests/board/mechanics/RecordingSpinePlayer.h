// A skeletal player for the mechanics' views: every animation exists unless listed as missing; plays,
// queued plays, skins and emptied tracks are recorded as "name@track" (with "~" for a loop).
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/model/entities/Item.h"
#include "board/model/entities/ItemFacade.h"

namespace tilvane::board::testing {

// Stands in for a real skeletal controller and turns each call into a string or value a test can
// compare. TryPlay and AddToPlayList both go through Play, so a queued play looks the same in the
// played list as an immediate one, and Setup shares the skins list with SetSkin. Completion
// callbacks are dropped without being run, so a view that waits for one stays in its waiting
// state.
class RecordingSpinePlayer final : public IEntitySpineAnimationController {
 public:
  std::vector<std::string> played;
  std::vector<std::string> skins;
  std::set<std::string> missing;
  float duration = 1.0f;
  std::int32_t sortingOrder = 0;

  void Setup(std::string_view, std::string_view skin) override { skins.emplace_back(skin); }
  void Play(std::string_view name, Action, bool loop, std::int32_t track) override {
    played.push_back(std::string(name) + "@" + std::to_string(track) + (loop ? "~" : ""));
  }
  bool TryPlay(std::string_view name, Action onComplete, bool loop, std::int32_t track) override {
    // A missing name returns false before Play, leaving no trace in the played list.
    if (missing.contains(std::string(name))) return false;
    Play(name, std::move(onComplete), loop, track);
    return true;
  }
  void AddToPlayList(std::string_view name, Action onComplete, bool loop, std::int32_t track) override {
    Play(name, std::move(onComplete), loop, track);
  }
  void AddActionToRunAfterAnimationDuration(std::string_view, Action) override {}
  // The same length is given for every name, even one listed as missing.
  float GetAnimationDuration(std::string_view) const override { return duration; }
  SortingLayerData GetSortingLayerData() const override { return {}; }
  void ChangeSortingLayerAndOrder(std::string_view, std::int32_t) override {}
  void ChangeSortingOrder(std::int32_t order) override { sortingOrder = order; }
  void SetupTargetBone(EntityFacade&, TargetItem) override {}
  void SetEmptyAnimation(std::int32_t track) override { played.push_back("<empty>@" + std::to_string(track)); }
  bool SetSkin(std::string_view skin) override {
    skins.emplace_back(skin);
    return true;
  }
};

// An item view holding only a skeletal player.
struct RecordedView {
  ItemFacade facade;
  RecordingSpinePlayer player;
  // The item gets the facade's address and the facade gets the player's, so this view must stay in
  // place, neither moved nor destroyed, while the item may still use it.
  void AttachTo(Item& item) {
    facade.entitySpineAnimationController = &player;
    item.Facade = &facade;
  }
};

}  // namespace tilvane::board::testing
