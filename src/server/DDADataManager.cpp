/*
 * Reads and writes single statistics of a context's saved record by enumeration value. The value
 * is turned into a field name, and the record's own Fields list is walked until that name is met.
 * Assign converts an incoming variant to the member's type with range checks, and Read widens a
 * member back into the variant. Writes work on a copy that is saved only after the conversion
 * succeeds.
 */
#include "server/DDADataManager.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/di/Injector.h"
#include "storage/DDAContextData.h"
#include "storage/DDAData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::server {
namespace {

// Indexed by the numeric value of DDAFieldEnum, so the order must match the enumeration and each
// string must equal the name the record's Fields reports.
constexpr std::array<std::string_view, 8> kFieldNames = {
    "levelFirstLoseDate", "levelSinkCoins", "levelDuration", "levelFirstSession",
    "levelFirstDay",      "levelRevenue",   "levelDDAPointsHistory", "loseCountInCurrentLevel",
};

template <class TField>
void Assign(std::string_view name, TField& field, const DDADataManager::Value& value) {
  if constexpr (std::is_same_v<TField, std::vector<float>>) {
    const auto* list = std::get_if<std::vector<float>>(&value);
    if (list == nullptr) throw std::invalid_argument("DDA field " + std::string(name) + " takes a list of points");
    field = *list;
  } else if constexpr (std::is_arithmetic_v<TField>) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
      if constexpr (std::is_integral_v<TField>) {
        // Checked before the cast, which would otherwise change the value silently: 3000000000
        // does not fit a 32-bit signed field and throws.
        if (*whole < std::numeric_limits<TField>::min() || *whole > std::numeric_limits<TField>::max())
          throw std::out_of_range("DDA field " + std::string(name) + ": " + std::to_string(*whole) + " is out of range");
      }
      // A floating-point field needs no range check here: the largest 64-bit integer, about
      // 9.2e18, is far below the float limit, though big values may lose precision.
      field = static_cast<TField>(*whole);
    } else if (const auto* fraction = std::get_if<double>(&value)) {
      if constexpr (std::is_integral_v<TField>) {
        // Rounded to the nearest whole number, halves to even, as a numeric conversion does.
        const double rounded = std::nearbyint(*fraction);
        // The upper test uses max + 1.0 with >= because the maximum of a 64-bit type is not exact
        // as a double: it becomes 2^63, which must itself be refused. With the default rounding
        // mode 2.5 becomes 2 and 3.5 becomes 4; NaN and infinities fail the finite test.
        if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<TField>::min()) ||
            rounded >= static_cast<double>(std::numeric_limits<TField>::max()) + 1.0)
          throw std::out_of_range("DDA field " + std::string(name) + ": value out of range");
        field = static_cast<TField>(rounded);
      } else {
        // For a float field 1e39 exceeds the limit of about 3.4e38 and throws, since casting it
        // would be undefined.
        if (!std::isfinite(*fraction) || std::fabs(*fraction) > std::numeric_limits<TField>::max())
          throw std::out_of_range("DDA field " + std::string(name) + ": value out of range");
        field = static_cast<TField>(*fraction);
      }
    } else {
      throw std::invalid_argument("DDA field " + std::string(name) + " takes a number");
    }
  }
}

template <class TField>
DDADataManager::Value Read(const TField& field) {
  if constexpr (std::is_same_v<TField, std::vector<float>>) {
    return field;
  } else if constexpr (std::is_integral_v<TField>) {
    return static_cast<std::int64_t>(field);
  } else {
    return static_cast<double>(field);
  }
}

}  // namespace

std::string_view DDAFieldName(DDAFieldEnum field) {
  // A negative value turns into a huge unsigned index, so the single upper bound check covers both
  // ends.
  const auto index = static_cast<std::size_t>(field);
  return index < kFieldNames.size() ? kFieldNames[index] : std::string_view();
}

void DDADataManager::Inject(di::Injector& in) { in(_playerPrefsManager); }

void DDADataManager::Initialize() {
  // The lookup is the record's own field list, walked by name; nothing needs building.
  _isInitialized = true;
}

storage::DDAContextData& DDADataManager::GetContextData(app::CoreLevelContext context) {
  if (!_isInitialized) Initialize();
  return _playerPrefsManager->DDAData->GetDDaContextData(context);
}

void DDADataManager::SetField(app::CoreLevelContext context, DDAFieldEnum field, const Value& value) {
  const std::string_view name = DDAFieldName(field);
  if (name.empty()) return;
  // A copy, so an exception from Assign leaves the stored record untouched and skips the save.
  storage::DDAContextData record = GetContextData(context);
  storage::DDAContextData::Fields(record, [&](std::string_view fieldName, auto& member) {
    // Decided at compile time: members of enumeration type are left out and cannot be changed
    // through this method.
    if constexpr (!std::is_enum_v<std::remove_reference_t<decltype(member)>>) {
      if (fieldName == name) Assign(name, member, value);
    }
  });
  _playerPrefsManager->DDAData->SaveDDAData(record);
}

std::optional<DDADataManager::Value> DDADataManager::GetField(app::CoreLevelContext context, DDAFieldEnum field) {
  const std::string_view name = DDAFieldName(field);
  if (name.empty()) return std::nullopt;
  std::optional<Value> result;
  const storage::DDAContextData& record = GetContextData(context);
  storage::DDAContextData::Fields(record, [&](std::string_view fieldName, const auto& member) {
    if constexpr (!std::is_enum_v<std::remove_cvref_t<decltype(member)>>) {
      // Read copies the value, the points list included, so the result does not depend on the
      // record's lifetime.
      if (fieldName == name) result = Read(member);
    }
  });
  return result;
}

}  // namespace tilvane::server
