/*
 * Joins the authored album and unlock table with the player's save data. Reading walks the album
 * and keeps the pictures whose id is owned; unlocking walks the table and writes the missing ids.
 * Both go through the same MetaGameData.
 */
#include "meta/map/tasks/RedesignTabManager.h"

#include "app/config/FashionGameConfig.h"
#include "platform/di/Injector.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {

void RedesignTabManager::Inject(di::Injector& in) {
  // With a dependency left null, GetCardsData returns an empty list and CheckCardUnlock does
  // nothing.
  in.Optional(_album).Optional(_fashionGameConfig).Optional(_playerPrefsManager);
}

std::vector<app::RedesignCardData> RedesignTabManager::GetCardsData() const {
  std::vector<app::RedesignCardData> cards;
  if (_album == nullptr || _playerPrefsManager == nullptr) return cards;
  for (const app::EventPicture& picture : _album->eventPictures)
    if (_playerPrefsManager->MetaGameData->HasRedesignCard(picture.id)) cards.push_back(picture.redesignCardData);
  return cards;
}

void RedesignTabManager::CheckCardUnlock(int taskNumber) {
  if (_fashionGameConfig == nullptr || _playerPrefsManager == nullptr) return;
  storage::MetaGameData& data = *_playerPrefsManager->MetaGameData;
  for (const app::RedesignCardUnlock& unlock : _fashionGameConfig->redesignCardUnlocks)
    if (unlock.afterTaskNumber == taskNumber && !data.HasRedesignCard(unlock.cardId)) data.AddRedesignCardId(unlock.cardId);
}

}  // namespace tilvane::meta
