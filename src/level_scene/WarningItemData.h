// One line of the combined live-event warning, as each live event describes what a lost level would cost it,
// and how the combined card picks and words its lines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tilvane::level {

enum class MultipleWarningType : std::int32_t { None = 0, Progression = 1, Position = 2 };

struct WarningItemData {
  bool shouldShowInMultipleWarning = false;
  std::int32_t count = 0;
  std::string iconSprite;
  // The line shows a cross instead of its count (something is lost outright).
  bool hasCross = false;
  std::string multipleText;
  MultipleWarningType multipleWarningType = MultipleWarningType::None;
};

// The localized texts of the combined card's description ({0}: progression texts, {1}: position texts).
struct MultipleWarningTexts {
  std::string progressionOnlyText;
  std::string positionOnlyText;
  std::string positionAndProgressText;
  std::string connectorText;
};

// Whether an event's item goes on the card: it asks to be shown and has a count of at least 1 or a cross.
bool IsShownInMultipleWarning(const WarningItemData& item);

// The card's lines: crossed items first (each group in its order), at most `MaxMultipleWarningItems`.
inline constexpr std::size_t MaxMultipleWarningItems = 5;
std::vector<WarningItemData> OrderMultipleWarningItems(std::vector<WarningItemData> items);

// The card's description from the texts of its progression and position lines.
std::string DescribeMultipleWarning(const std::vector<WarningItemData>& items, const MultipleWarningTexts& texts);

}  // namespace tilvane::level
