// Whose name the name input popup edits.
#pragma once
#include <cstdint>

namespace tilvane::ui {

enum class NameInputType : std::int32_t { Player = 0, Cat = 1 };

}  // namespace tilvane::ui
