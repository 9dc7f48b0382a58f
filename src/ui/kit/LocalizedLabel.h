// A fixed label whose text comes from a string table: when made it looks its key up in the table in the
// selected language and writes the text into the Text of its object. The template writes the English text
// first, so a label keeps it when no localization is bound or the table lacks the key. It holds no
// subscription: a popup made after the player picks another language shows that language.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class LocalizationHelper;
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
  void Awake() override { Refresh(); }

 private:
  app::LocalizationHelper* _localization = nullptr;
};

}  // namespace tilvane::ui
