// Errors of the board's authored assets: a file that is missing, is not JSON, or holds a value out of range.
// The message names the file and the field.
#pragma once
#include <stdexcept>
#include <string>

namespace tilvane::board {

class AssetLoadError : public std::runtime_error {
 public:
  AssetLoadError(std::string source, std::string field, const std::string& problem)
      : std::runtime_error(Compose(source, field, problem)), _source(std::move(source)), _field(std::move(field)) {}

  // The file (or the source name the text was given with).
  const std::string& Source() const { return _source; }
  // The field's path inside the file, e.g. "slots[3].coord"; empty for errors of the whole file.
  const std::string& Field() const { return _field; }

 private:
  static std::string Compose(const std::string& source, const std::string& field, const std::string& problem) {
    return field.empty() ? source + ": " + problem : source + ": field '" + field + "': " + problem;
  }
  std::string _source;
  std::string _field;
};

// A level asset or the level index could not be loaded.
class LevelLoadError : public AssetLoadError {
 public:
  using AssetLoadError::AssetLoadError;
};

}  // namespace tilvane::board
