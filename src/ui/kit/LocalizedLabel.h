// A fixed label whose text comes from a string table: when made, and again whenever the player picks another
// language, it looks its key up in the table in the selected language and writes the text into the Text of
// its object. The template writes the English text first, so a label keeps it when no localization is bound
// or the table lacks the key.
#pragma once
#include <cstdint>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class LocalizationHelper;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::ui {

class LocalizedLabel final : public engine::Component, public di::IInjectable {
 public:
  // The table of the popups' titles and fixed texts.
  static constexpr const char* PopupsTable = "Popups";

  std::string table = PopupsTable;
  std::string key;

  void Inject(di::Injector& in) override;
  // Writes the table's text for `key`; does nothing without a localization or a text for the key.
  void Refresh();

  // Adds a label for `key` of `table` to the object of `text`.
  static LocalizedLabel& Attach(gui::Text& text, std::string key, std::string table = PopupsTable);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  app::LocalizationHelper* _localization = nullptr;
  app::StringDatabase* _strings = nullptr;
  std::uint64_t _localeHandler = 0;
};

}  // namespace tilvane::ui
