// A reference to one string table of the localization facility.
#pragma once
#include <string>

namespace tilvane::app {

struct LocalizedStringTable {
  std::string tableName;
};

}  // namespace tilvane::app
