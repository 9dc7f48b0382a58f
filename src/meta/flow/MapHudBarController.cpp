/*
 * Polls the player's balance at Start and on every Update, and rewrites the label when the number
 * has changed.
 */
#include "meta/flow/MapHudBarController.h"

#include <string>

#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::meta {

void MapHudBarController::Inject(di::Injector& in) { in(_playerPrefsManager); }

void MapHudBarController::Refresh() {
  const storage::ResourcesData* resources = _playerPrefsManager ? _playerPrefsManager->ResourcesData : nullptr;
  if (resources == nullptr) return;
  int value = 0;
  switch (resource) {
    case app::ResourceType::Coin: value = resources->Coins(); break;
    case app::ResourceType::Life: value = resources->Lives(); break;
    default: value = resources->Stars(); break;
  }
  // Written only on a change, so an idle frame costs a comparison.
  if (value == _shown) return;
  // The field starts at -1, so a first balance of 0 still counts as a change and is written
  // instead of leaving the label's initial text.
  _shown = value;
  if (amountText) amountText->SetText(std::to_string(value));
}

}  // namespace tilvane::meta
