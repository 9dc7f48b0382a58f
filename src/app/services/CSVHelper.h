// A small CSV reader for authored tables: the first line names the columns, each further line is one
// record. Values are stored as integers, else floating-point numbers, else text.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tilvane::app {

using CsvValue = std::variant<int, float, std::string>;
// A record: (column name, value) in column order.
using CsvRecord = std::vector<std::pair<std::string, CsvValue>>;

class CSVHelper {
 public:
  // A comma outside quoted fields.
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
  static constexpr char TRIM_CHARS = '"';

  // The records of the text asset at `filePath` (leading and trailing "/" removed); empty when the asset is
  // missing.
  static std::vector<CsvRecord> Read(std::string_view filePath);
  static std::vector<CsvRecord> ParseText(std::string_view text);
  // The table as text: names of the first record, then each record's values, joined by ","; nothing quoted.
  static std::string WriteText(const std::vector<CsvRecord>& records);
  // An authoring tool's writer: <assets>/<filePath>.csv.
  static void Write(std::string_view filePath, const std::vector<CsvRecord>& records);
  static std::string Concatinate(const std::vector<std::string>& words, std::string_view joiner);

  // The value under `name`, or nullptr.
  static const CsvValue* Find(const CsvRecord& record, std::string_view name);
};

}  // namespace tilvane::app
