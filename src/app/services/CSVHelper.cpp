#include "app/services/CSVHelper.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "platform/engine/Resources.h"
#include "platform/text/Strings.h"

namespace tilvane::app {
namespace {

std::vector<std::string> Split(const std::string& text, const std::regex& separator) {
  std::vector<std::string> parts;
  std::sregex_token_iterator it(text.begin(), text.end(), separator, -1), end;
  for (; it != end; ++it) parts.push_back(*it);
  // A text ending in a separator ends in an empty part, which the token iterator leaves out.
  if (!text.empty() && std::regex_search(text.end() - 1, text.end(), separator) && !parts.empty()) parts.emplace_back();
  return parts;
}

std::optional<int> ParseInt(const std::string& text) {
  const std::string trimmed = text::Strings::Trim(text);
  if (trimmed.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(trimmed.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::optional<float> ParseFloat(const std::string& text) {
  const std::string trimmed = text::Strings::Trim(text);
  if (trimmed.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(trimmed.c_str(), &end);
  if (errno != 0 || *end != '\0') return std::nullopt;
  return value;
}

std::string Cleaned(std::string value) {
  std::size_t first = 0;
  while (first < value.size() && value[first] == CSVHelper::TRIM_CHARS) ++first;
  std::size_t last = value.size();
  while (last > first && value[last - 1] == CSVHelper::TRIM_CHARS) --last;
  value = value.substr(first, last - first);
  std::erase(value, '\\');
  return value;
}

std::string ToText(const CsvValue& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const float* number = std::get_if<float>(&value)) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(*number));
    return text;
  }
  return std::get<std::string>(value);
}

}  // namespace

std::vector<CsvRecord> CSVHelper::Read(std::string_view filePath) {
  while (!filePath.empty() && filePath.front() == '/') filePath.remove_prefix(1);
  while (!filePath.empty() && filePath.back() == '/') filePath.remove_suffix(1);
  const auto text = engine::Resources::LoadText(filePath);
  if (!text) return {};
  return ParseText(*text);
}

std::vector<CsvRecord> CSVHelper::ParseText(std::string_view text) {
  static const std::regex lineSplit{std::string(LINE_SPLIT_RE)};
  static const std::regex split{std::string(SPLIT_RE)};
  std::vector<CsvRecord> records;
  const std::vector<std::string> lines = Split(std::string(text), lineSplit);
  if (lines.size() <= 1) return records;

  std::vector<std::string> header = Split(lines[0], split);
  for (std::string& name : header) name = text::Strings::Trim(name);

  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> values = Split(lines[i], split);
    if (values.empty() || values[0].empty()) continue;
    CsvRecord record;
    for (std::size_t j = 0; j < header.size() && j < values.size(); ++j) {
      std::string value = Cleaned(values[j]);
      if (auto number = ParseInt(value)) {
        record.emplace_back(header[j], *number);
      } else if (auto real = ParseFloat(value)) {
        record.emplace_back(header[j], *real);
      } else {
        record.emplace_back(header[j], std::move(value));
      }
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::string CSVHelper::WriteText(const std::vector<CsvRecord>& records) {
  if (records.empty()) return {};
  std::vector<std::string> names;
  for (const auto& [name, value] : records.front()) names.push_back(name);
  std::string text = Concatinate(names, ",");
  for (const CsvRecord& record : records) {
    std::vector<std::string> values;
    for (const auto& [name, value] : record) values.push_back(ToText(value));
    text += "\n" + Concatinate(values, ",");
  }
  return text;
}

void CSVHelper::Write(std::string_view filePath, const std::vector<CsvRecord>& records) {
  const auto path = engine::Resources::AssetsRoot() / (std::string(filePath) + ".csv");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("[CSVHelper]: cannot write " + path.string());
  out << WriteText(records);
}

std::string CSVHelper::Concatinate(const std::vector<std::string>& words, std::string_view joiner) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += joiner;
    text += words[i];
  }
  return text;
}

const CsvValue* CSVHelper::Find(const CsvRecord& record, std::string_view name) {
  for (const auto& [key, value] : record) {
    if (key == name) return &value;
  }
  return nullptr;
}

}  // namespace tilvane::app
