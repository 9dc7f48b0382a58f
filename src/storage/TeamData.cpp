/*
 * Edits the model's list of cached chat messages in place and saves after each edit, so the saved
 * state includes the change.
 */
#include "storage/TeamData.h"

#include <algorithm>

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<TeamDataModel>;

void TeamData::CacheChatMessage(const teams::ChatMessage& chatMessage) {
  DataModel.cachedChatMessages.push_back(chatMessage);
  SaveJsonObject(false);
}

void TeamData::RemoveChatMessage(const teams::ChatMessage& chatMessage) {
  auto& cache = DataModel.cachedChatMessages;
  const auto found = std::find(cache.begin(), cache.end(), chatMessage);
  // Equal messages cached twice need two removals, as one call erases a single entry; end() must
  // not reach erase.
  if (found != cache.end()) cache.erase(found);
  SaveJsonObject(false);
}

void TeamData::ClearAllCachedChatMessages() {
  DataModel.cachedChatMessages.clear();
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
