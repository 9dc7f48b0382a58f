/*
 * Awake picks the bar's type from the season pass state and either deactivates the object or fills
 * in the amount and icon. Later changes go through SetAmountText or UpdateAmountText. Both first
 * kill the tween registered on this object, so at most one count writes the text.
 */
#include "meta/flow/CollectiveItemAddOnBarController.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/audio/UiSfxManager.h"
#include "board/model/data/ItemType.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassData.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::meta {

void CollectiveItemAddOnBarController::Inject(di::Injector& in) {
  // The sound and sprite helpers are optional and may stay null, hence the checks where they are
  // used.
  in(_playerPrefsManager).Optional(_uiSfxManager).Optional(_uiHelper);
}

void CollectiveItemAddOnBarController::Awake() {
  storage::SeasonPassData* pass = _playerPrefsManager->SeasonPassData;
  _itemAddOnType = pass != nullptr && pass->LiveEventClientData().isActive ? ItemAddOnType::SeasonPassCollective
                                                                            : ItemAddOnType::None;
  if (_itemAddOnType == ItemAddOnType::None) {
    gameObject().SetActive(false);
    return;
  }
  Setup();
}

// The tween's callbacks capture this, so the count must not outlive the component.
void CollectiveItemAddOnBarController::OnDestroy() { tween::TweenManager::Instance().KillTarget(this); }

void CollectiveItemAddOnBarController::Setup() {
  const int amount = _itemAddOnType == ItemAddOnType::SeasonPassCollective
                         ? _playerPrefsManager->SeasonPassData->SeasonPassCollectedItems()
                         : 0;
  SetAmountText(amount);
  if (image != nullptr && _uiHelper != nullptr) image->sprite = _uiHelper->GetItemSprite(board::ItemType::SeasonPassItem);
}

void CollectiveItemAddOnBarController::SetAmountText(int value) {
  tween::TweenManager::Instance().KillTarget(this);
  if (amountText != nullptr) amountText->SetText(std::to_string(value));
}

void CollectiveItemAddOnBarController::UpdateAmountText(int value) {
  // Stopping a running count first leaves its last written number in the text, and the new count
  // goes on from there.
  tween::TweenManager::Instance().KillTarget(this);
  // The count starts from what the bar shows; a text that is no number starts from 0.
  int from = 0;
  if (amountText != nullptr) {
    const std::string& shown = amountText->GetText();
    // Reads leading digits only: "12" gives 12, while "x12" fails and leaves 0.
    std::from_chars(shown.data(), shown.data() + shown.size(), from);
  }
  if (_uiSfxManager != nullptr) _uiSfxManager->PlayCoinSfx();
  tween::Virtual<float>(static_cast<float>(from), static_cast<float>(value), CountDuration,
                        [this](float v) {
                          // Rounds to the nearest whole number: halfway from 10 to 13 the value is
                          // 11.5, shown as 12.
                          if (amountText != nullptr) amountText->SetText(std::to_string(static_cast<int>(std::lround(v))));
                        })
      .SetTarget(this)
      .OnComplete([this, value] {
        // Writes the integer itself at the end, because a float cannot hold every int: 16777217
        // would come out as 16777216.
        if (amountText != nullptr) amountText->SetText(std::to_string(value));
      });
}

}  // namespace tilvane::meta
