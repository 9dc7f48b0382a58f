// The accessor of the per-context difficulty statistics kept in the saved DDAData object. Every write
// goes to the context's record (made with its defaults when missing) and saves the object at once, so a
// crash between two writes never loses the first. Application-wide, main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
struct DDAContextData;
}  // namespace tilvane::storage

namespace tilvane::server {

// The statistics of DDAContextData by name; each member names the record field of the same name.
enum class DDAFieldEnum {
  levelFirstLoseDate = 0,
  levelSinkCoins = 1,
  levelDuration = 2,
  levelFirstSession = 3,
  levelFirstDay = 4,
  levelRevenue = 5,
  levelDDAPointsHistory = 6,
  loseCountInCurrentLevel = 7,
};

// The member's name; empty for a value outside the enumeration.
std::string_view DDAFieldName(DDAFieldEnum field);

class DDADataManager : public di::IInitializable {
 public:
  // A field's value as it is passed in and handed out: whole numbers, fractions or the points list.
  using Value = std::variant<std::int64_t, double, std::vector<float>>;

  void Inject(di::Injector& in);
  // Made directly (tools, tests): the store whose DDAData it works on.
  void SetPlayerPrefsManager(storage::PlayerPrefsManager& playerPrefsManager) { _playerPrefsManager = &playerPrefsManager; }

  // Prepares the field lookup; the first SetField or GetField does it too.
  void Initialize() override;

  // Converts the value to the field's type and saves the context's record. A value outside the
  // enumeration does nothing. A list for a number field (or a number for the list) throws
  // std::invalid_argument, a number the field's type cannot hold std::out_of_range; both name the field.
  void SetField(app::CoreLevelContext context, DDAFieldEnum field, const Value& value);
  template <class T>
    requires std::is_arithmetic_v<T>
  void SetField(app::CoreLevelContext context, DDAFieldEnum field, T value) {
    if constexpr (std::is_integral_v<T>) {
      SetField(context, field, Value(static_cast<std::int64_t>(value)));
    } else {
      SetField(context, field, Value(static_cast<double>(value)));
    }
  }

  // The field's value: integer fields as whole numbers, levelDuration as a fraction, the history as a
  // list. None for a value outside the enumeration.
  std::optional<Value> GetField(app::CoreLevelContext context, DDAFieldEnum field);

  // The context's record (made and saved when missing). The reference holds until another context's
  // record is made.
  storage::DDAContextData& GetContextData(app::CoreLevelContext context);

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  bool _isInitialized = false;
};

}  // namespace tilvane::server
