#include "board/model/core/DataContainer.h"

#include "platform/di/TypeName.h"

namespace tilvane::board {

void DataContainer::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  SetupDataClasses();
}

void DataContainer::SetupDataClasses() {
  for (IData* data : DataClasses) {
    if (data == nullptr) continue;
    // The first record of a class wins.
    _typeToDataClass.try_emplace(std::type_index(typeid(*data)), data);
  }
}

void DataContainer::ThrowMissing(const std::type_info& type) {
  throw std::out_of_range("Data class of type " + ShortTypeName(type) + " doesn't exist!");
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = di::TypeName(type);
  // Keep the last component of a qualified name, ignoring colons inside template arguments.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

}  // namespace tilvane::board
