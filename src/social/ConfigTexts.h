// The texts of configuration entries as this edition shows them: the foreign edition looks the entry up in
// the messages' string table in the selected language; the domestic edition, and any entry the table lacks,
// shows the entry's own (domestic) text. Application-wide; without a string table every entry shows its own.
#pragma once
#include <string>

namespace tilvane::app {
struct BuildConfigs;
struct LocalizationEntry;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::social {

class ConfigTexts {
 public:
  // The table the referral and friends texts live in.
  static constexpr const char* Table = "Messages";

  void Inject(di::Injector& in);
  std::string Text(const app::LocalizationEntry& entry) const;

 private:
  const app::StringDatabase* _strings = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
};

// The entry's text through `texts` when there is one, else the entry's own.
std::string TextOf(const ConfigTexts* texts, const app::LocalizationEntry& entry);

}  // namespace tilvane::social
