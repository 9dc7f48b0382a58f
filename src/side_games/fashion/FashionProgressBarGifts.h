// The fashion task list's gifts along its progress bar, as the bar decides them: which gift box opens when
// the bar has filled, and what claiming it stores and grants. The bar's view (slider, boxes, tween) calls
// these and shows the result.
//
// One reached gift opens at a time, the first in list order that is not yet claimed; claiming it stores its
// task number, and the rebuilt list opens the next reached gift even when the bar has nothing left to fill,
// so two gifts reached by one task are both opened and claimed, in order. Main thread only.
#pragma once
#include <functional>
#include <vector>

#include "app/config/FashionGameConfig.h"

namespace tilvane::storage {
class FashionData;
}

namespace tilvane::side_games {

class FashionSceneData;

class FashionProgressBarGifts {
 public:
  // Opens the box of the gift at this list index with its rewards.
  using OpenBox = std::function<void(int index, const std::vector<app::ShopItem>& rewards)>;
  using Grant = std::function<void(const std::vector<app::ShopItem>& rewards)>;

  FashionProgressBarGifts(const std::vector<app::FashionProgressBarGift>& gifts, storage::FashionData& saved,
                          FashionSceneData& scene)
      : _gifts(gifts), _saved(saved), _scene(scene) {}

  // The first gift the bar has reached (done + 1 parts shown) and that is not claimed; -1 when none.
  int FirstReachedGift() const;
  // Whether the bar has progress the player has not watched yet.
  bool HasPendingProgress() const;
  // The bar's value before and after the fill, over `total` tasks.
  float StartValue(int total) const;
  float EndValue(int total) const;
  // After the fill: the seen count moves one step and the first reached gift, if any, opens.
  void CheckForOpeningBox(const OpenBox& openBox);
  // When the list starts without progress to fill: the next reached gift opens; false when none.
  bool OpenNextReachedGift(const OpenBox& openBox);
  // The claim: the gift's task number is stored, its rewards granted, and it is no longer being opened.
  void OnReceiveReward(const Grant& grant);

 private:
  void Open(int index, const OpenBox& openBox);

  const std::vector<app::FashionProgressBarGift>& _gifts;
  storage::FashionData& _saved;
  FashionSceneData& _scene;
};

}  // namespace tilvane::side_games
