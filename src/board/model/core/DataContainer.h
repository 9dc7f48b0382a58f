// The base of the per-level and per-frame record containers. The records arrive by injection in binding
// order; a consumer asks for one by its exact class and keeps the reference.
#pragma once
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "board/model/core/IData.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::board {

class DataContainer : public di::IInitializable {
 public:
  void Inject(di::Injector& in) { in(DataClasses); }

  // Every record bound for this container, in binding order.
  std::vector<IData*> DataClasses;

  // The first call builds the lookup; later calls do nothing.
  void Initialize() override;
  virtual void Clear() = 0;

  // The record whose class is exactly T. Throws std::out_of_range "Data class of type T doesn't exist!".
  template <class T>
  T& GetData() {
    if (!_isInitialized) Initialize();
    auto it = _typeToDataClass.find(std::type_index(typeid(T)));
    if (it == _typeToDataClass.end()) ThrowMissing(typeid(T));
    return *static_cast<T*>(it->second);
  }

 private:
  void SetupDataClasses();
  [[noreturn]] static void ThrowMissing(const std::type_info& type);

  std::unordered_map<std::type_index, IData*> _typeToDataClass;
  bool _isInitialized = false;
};

// "SlotContainer" for tilvane::board::SlotContainer: the class's own name, as messages show it.
std::string ShortTypeName(const std::type_info& type);

}  // namespace tilvane::board
