#include "storage/NLData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<NLDataModel>;

void NLData::SetTickets(int value) {
  if (value == DataModel.tickets) return;
  DataModel.tickets = value;
  // The count did change: tell the subscribers also when TicketsRx, which starts at 0, already holds it.
  TicketsRx.SetValueAndForceNotify(value);
  SaveJsonObject(false);
}

void NLData::AddLevelsIndexPlayedByUser(int levelNumber) {
  DataModel.levelsIndexPlayedByUser.push_back(levelNumber);
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
