/*
 * Loads the praise words in two steps: Load fetches the text and Parse fills the record from it,
 * with the source name given to the reader for its errors.
 */
#include "board_view/EncouragementWords.h"

#include "board/model/data/AssetLoadError.h"
#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"

namespace tilvane::board_view {

EncouragementWords EncouragementWords::Parse(std::string_view text, const std::string& sourceName) {
  json::FieldReader<board::AssetLoadError> reader{sourceName};
  const json::Json root = reader.Parse(text);
  // Valid JSON can still be an array or a number, which has no fields to read.
  if (!root.is_object()) reader.Fail("not a JSON object");
  EncouragementWords words;
  reader.ReadRoot(root, words);
  return words;
}

EncouragementWords EncouragementWords::Load(std::string_view resourcePath) {
  const auto text = engine::Resources::LoadText(resourcePath);
  if (!text) throw board::AssetLoadError(std::string(resourcePath), "", "the file is missing");
  return Parse(*text, std::string(resourcePath));
}

}  // namespace tilvane::board_view
