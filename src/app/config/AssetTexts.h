// The texts of the application's authored records and settings files. By default every read goes to the file,
// so the next read sees an edit. A process that builds level scope after level scope on assets it never
// changes (the headless player) keeps its first reads: from then on each file of an assets folder is read
// once, and a later read of it is that first text, shared rather than copied. A file found missing is looked
// for again each time.
//
// Thread-safe.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace tilvane::app {

class AssetTexts {
 public:
  // The text at a resource path, or nullptr when there is no such file.
  static std::shared_ptr<const std::string> Load(std::string_view resourcePath);
  // On: a file already read is not read again. Off (the default): every read goes to the file, and what
  // was kept is dropped.
  static void KeepFirstReads(bool keep);
};

}  // namespace tilvane::app
