/*
 * Keeps difficulty records in one vector, found by a linear search on their context.
 */
#include "storage/DDAData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<DDADataModel>;

DDAContextData& DDAData::GetDDaContextData(app::CoreLevelContext context) {
  for (auto& record : DataModel.ddaData)
    if (record.context == context) return record;
  DDAContextData record;
  record.context = context;
  DataModel.ddaData.push_back(std::move(record));
  SaveJsonObject(false);
  // Taken after the push, which may have moved the earlier records.
  return DataModel.ddaData.back();
}

void DDAData::SaveDDAData(const DDAContextData& record) {
  bool replaced = false;
  for (auto& existing : DataModel.ddaData) {
    if (existing.context == record.context) {
      // A reference from GetDDaContextData may be passed straight back; it needs no copy.
      if (&existing != &record) existing = record;
      replaced = true;
    }
  }
  if (!replaced) DataModel.ddaData.push_back(record);
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
