// Per-context statistics of the level being played, for dynamic difficulty adjustment.
#pragma once
#include "app/config/CoreLevelContext.h"
#include "storage/DDADataModel.h"
#include "storage/DatabaseModel.h"

namespace tilvane::storage {

class DDAData final : public DatabaseModel<DDADataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  // The context's live record in the model (changes to it are stored by the next save); a new record
  // is added and saved when the context has none. The reference holds until a record is added.
  DDAContextData& GetDDaContextData(app::CoreLevelContext context);
  // Replaces every record of the record's context by it, or appends it when there is none; saves.
  void SaveDDAData(const DDAContextData& record);
};

}  // namespace tilvane::storage
