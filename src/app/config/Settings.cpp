#include "app/config/Settings.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "app/config/AssetTexts.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::app {
namespace {

const char* Env(const char* name) { return name ? std::getenv(name) : nullptr; }

// The settings files as last parsed, by path: each key is read from the file as it is now, but a text that has
// not changed since it was last parsed is not parsed again (a record of secrets reads several keys of one file,
// and a process that builds many level scopes reads them for each).
struct ParsedFile {
  std::shared_ptr<const std::string> text;
  json::Json document;
};
std::mutex parsedMutex;
std::map<std::string, ParsedFile, std::less<>> parsed;

// The value at `key`, or nullptr when the file is missing, is not JSON, or lacks the key. A broken
// settings file is reported by name only: its content may be secret.
std::optional<json::Json> Read(std::string_view file, std::string_view key) {
  const std::string path = "settings/" + std::string(file) + ".json";
  const auto text = AssetTexts::Load(path);
  if (!text) return std::nullopt;
  const auto find = [&](const json::Json& document) -> std::optional<json::Json> {
    if (const json::Json* value = json::Find(document, key)) return std::optional<json::Json>(std::in_place, *value);
    return std::nullopt;
  };
  {
    std::lock_guard lock(parsedMutex);
    if (auto it = parsed.find(path); it != parsed.end() && (it->second.text == text || *it->second.text == *text))
      return find(it->second.document);
  }
  auto document = json::Parse(*text);
  if (!document || !document->is_object()) {
    throw std::runtime_error("[Settings]: settings/" + std::string(file) + ".json is not a JSON object");
  }
  std::optional<json::Json> value = find(*document);
  std::lock_guard lock(parsedMutex);
  parsed.insert_or_assign(path, ParsedFile{text, std::move(*document)});
  return value;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::optional<std::string> Settings::GetString(std::string_view file, std::string_view key, const char* env) {
  if (const char* value = Env(env)) return std::string(value);
  auto value = Read(file, key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<bool> Settings::GetBool(std::string_view file, std::string_view key, const char* env) {
  if (const char* value = Env(env)) {
    const std::string text = Lower(value);
    return text == "1" || text == "true" || text == "yes" || text == "on";
  }
  auto value = Read(file, key);
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

std::optional<int> Settings::GetInt(std::string_view file, std::string_view key, const char* env) {
  if (const char* value = Env(env)) {
    try {
      std::size_t used = 0;
      const int number = std::stoi(value, &used);
      if (used == std::string_view(value).size()) return number;
    } catch (const std::exception&) {
    }
    return std::nullopt;
  }
  auto value = Read(file, key);
  if (!value || !value->is_number_integer()) return std::nullopt;
  return value->get<int>();
}

std::optional<std::vector<std::string>> Settings::GetStringList(std::string_view file, std::string_view key,
                                                                const char* env) {
  if (const char* value = Env(env)) {
    std::vector<std::string> list;
    std::string_view rest = value;
    while (!rest.empty()) {
      const std::size_t comma = rest.find(',');
      list.emplace_back(rest.substr(0, comma));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    return list;
  }
  auto value = Read(file, key);
  if (!value || !value->is_array()) return std::nullopt;
  std::vector<std::string> list;
  for (const auto& entry : *value) {
    if (entry.is_string()) list.push_back(entry.get<std::string>());
  }
  return list;
}

std::string Settings::RequireString(std::string_view file, std::string_view key, const char* env) {
  if (auto value = GetString(file, key, env)) return *value;
  std::string where = "settings/" + std::string(file) + ".json has no text \"" + std::string(key) + "\"";
  if (env) where += " and " + std::string(env) + " is not set";
  throw std::runtime_error("[Settings]: " + where);
}

}  // namespace tilvane::app
