// Why a friend or referral code was not accepted.
#pragma once
#include <cstdint>

namespace tilvane::social {

enum class UseRefCodeFailureCause : std::int32_t {
  None = 0,
  AlreadyFriends = 1,
  InvalidCode = 2,
  UnexpectedError = 3,
  OwnCode = 4,
};

}  // namespace tilvane::social
