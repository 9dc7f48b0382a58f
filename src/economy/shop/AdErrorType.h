// Why an advert network could not play an advert. The numbers are fixed; the member names are sent as texts.
#pragma once
#include <string_view>

namespace tilvane::economy {

enum class AdErrorType {
  None = 0,
  NoFill = 1,
  InternalError = 2,
  UnableToPrecache = 3,
  Offline = 4,
  General = 5,
  InvalidRequest = 6,
};

// The member's name; empty for a value outside the enumeration.
constexpr std::string_view AdErrorTypeName(AdErrorType type) {
  switch (type) {
    case AdErrorType::None: return "None";
    case AdErrorType::NoFill: return "NoFill";
    case AdErrorType::InternalError: return "InternalError";
    case AdErrorType::UnableToPrecache: return "UnableToPrecache";
    case AdErrorType::Offline: return "Offline";
    case AdErrorType::General: return "General";
    case AdErrorType::InvalidRequest: return "InvalidRequest";
  }
  return {};
}

}  // namespace tilvane::economy
