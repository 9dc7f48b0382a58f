/*
 * Compares three saved task numbers, last done, last seen and last claimed, with the gift list.
 * Opening only notes the gift in the scene record; OnReceiveReward later reads it there and saves
 * the claim.
 */
#include "side_games/fashion/FashionProgressBarGifts.h"

#include "side_games/fashion/FashionSceneData.h"
#include "storage/FashionData.h"

namespace tilvane::side_games {

int FashionProgressBarGifts::FirstReachedGift() const {
  const int lastOpened = _saved.LastOpenedRewardBoxTaskNumber();
  const int shown = _saved.LastDoneTaskNumberInProgressBar() + 1;
  for (std::size_t i = 0; i < _gifts.size(); ++i) {
    const int at = _gifts[i].taskNumber;
    // Claims are one number, so claiming the gift at 10 also counts one at 5 as claimed; the list
    // must ascend. With last done 4 the bar shows 5, which reaches a gift at 5.
    if (lastOpened < at && shown >= at) return static_cast<int>(i);
  }
  return -1;
}

bool FashionProgressBarGifts::HasPendingProgress() const {
  return _saved.LastSeenTaskNumberInProgressBar() < _saved.LastDoneTaskNumberInProgressBar();
}

float FashionProgressBarGifts::StartValue(int total) const {
  // With seen 2, done 4 and total 10 the bar fills from 0.3 to 0.5.
  return total > 0 ? static_cast<float>(_saved.LastSeenTaskNumberInProgressBar() + 1) / static_cast<float>(total) : 0.0f;
}

float FashionProgressBarGifts::EndValue(int total) const {
  return total > 0 ? static_cast<float>(_saved.LastDoneTaskNumberInProgressBar() + 1) / static_cast<float>(total) : 0.0f;
}

void FashionProgressBarGifts::CheckForOpeningBox(const OpenBox& openBox) {
  _saved.SetLastSeenTaskNumberInProgressBar(_saved.LastSeenTaskNumberInProgressBar() + 1);
  const int index = FirstReachedGift();
  if (index >= 0) Open(index, openBox);
}

bool FashionProgressBarGifts::OpenNextReachedGift(const OpenBox& openBox) {
  const int index = FirstReachedGift();
  if (index < 0) return false;
  Open(index, openBox);
  return true;
}

void FashionProgressBarGifts::Open(int index, const OpenBox& openBox) {
  const app::FashionProgressBarGift& gift = _gifts[static_cast<std::size_t>(index)];
  _scene.DidRewardJustOpen = true;
  // Points into the gift list, which must not change until the claim.
  _scene.RewardBeingOpened = &gift;
  if (openBox) openBox(index, gift.rewardItems);
}

void FashionProgressBarGifts::OnReceiveReward(const Grant& grant) {
  const app::FashionProgressBarGift* gift = _scene.RewardBeingOpened;
  if (gift == nullptr) return;
  // Cleared before granting, so a repeated claim returns early and grants nothing.
  _scene.RewardBeingOpened = nullptr;
  _saved.SetLastOpenedRewardBoxTaskNumber(gift->taskNumber);
  if (grant) grant(gift->rewardItems);
}

}  // namespace tilvane::side_games
