// The stored shape of the difficulty statistics: at most one record per level context in normal use.
#pragma once
#include <vector>

#include "storage/DDAContextData.h"

namespace tilvane::storage {

struct DDADataModel {
  std::vector<DDAContextData> ddaData;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("ddaData", self.ddaData);
  }
};

}  // namespace tilvane::storage
