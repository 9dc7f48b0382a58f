// The tabs of the settings popup, in the order of their buttons.
#pragma once
#include <cstdint>

namespace tilvane::ui {

enum class SettingsTab : std::int32_t { Main = 0, Social = 1, GiftCode = 2, Account = 3, Referral = 4, OtherGames = 5 };

inline constexpr int SettingsTabCount = 6;

}  // namespace tilvane::ui
