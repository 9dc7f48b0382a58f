/*
 * Reads the locale list and one table document per locale, then answers lookups by locale code,
 * table name and entry. Load and FromTexts both fill _tables through ParseTables and finish by
 * selecting a locale, which is kept as an index into _locales. GetLocalizedString runs Find for
 * the selected locale and, if that gives nothing, for the fallback one.
 */
#include "app/text/StringDatabase.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::app {
namespace {

void Warn(std::string_view source, std::string_view what) {
  core::Log::Warning("[StringDatabase]: " + std::string(source) + " " + std::string(what));
}

// Accepts 1 to 16 ASCII letters, digits, hyphens or underscores: "pt-BR" passes, "../en" fails at
// its first dot.
bool IsSafeCode(std::string_view code) {
  if (code.empty() || code.size() > 16) return false;
  for (char c : code) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

void StringDatabase::ParseTables(const std::string& code, std::string_view text, std::string_view source) {
  Tables& tables = _tables[code];
  const auto document = json::Parse(text);
  if (!document || !document->is_object()) return Warn(source, "is not a JSON object");
  for (const auto& [tableName, entries] : document->items()) {
    if (!entries.is_object()) {
      Warn(source, "table " + tableName + " is not an object");
      continue;
    }
    Table& table = tables[tableName];
    for (const auto& [key, value] : entries.items()) {
      Text entry;
      // A plain string keeps id 0, which Find takes as "no id", so such an entry can be reached by
      // its key alone.
      if (value.is_string()) {
        entry.text = value.get<std::string>();
      } else if (value.is_object()) {
        entry.text = json::GetString(value, "text");
        entry.id = json::GetInt64(value, "id");
      } else {
        Warn(source, tableName + "." + key + " is neither a text nor an entry");
        continue;
      }
      table[key] = std::move(entry);
    }
  }
}

std::unique_ptr<StringDatabase> StringDatabase::Load(std::string_view folder) {
  auto database = std::make_unique<StringDatabase>();
  const std::string listPath = std::string(folder) + "/locales.json";
  const auto list = engine::Resources::LoadText(listPath);
  const auto document = list ? json::Parse(*list) : std::nullopt;
  if (!document || !document->is_object()) {
    Warn(listPath, "is missing or not a JSON object: no string tables");
    return database;
  }
  // Held back until the list is read, because SelectLocale searches _locales, which is still empty
  // here.
  std::string selected = json::GetString(*document, "default");
  database->_fallback = json::GetString(*document, "fallback");
  if (const json::Json* locales = json::Find(*document, "locales"); locales && locales->is_array()) {
    for (const auto& value : *locales) {
      Locale locale{json::GetString(value, "code"), json::GetString(value, "name")};
      // The code names a file: only plain codes, so a list cannot reach outside the folder.
      if (!IsSafeCode(locale.code)) {
        Warn(listPath, "names a locale with an unusable code");
        continue;
      }
      const std::string path = std::string(folder) + "/" + locale.code + ".json";
      // A locale whose file is missing still joins the list and can be selected; its lookups then
      // end at the fallback.
      if (const auto tables = engine::Resources::LoadText(path)) {
        database->ParseTables(locale.code, *tables, path);
      } else {
        Warn(path, "is missing");
      }
      // Moved last: the path and ParseTables above still need the code.
      database->_locales.push_back(std::move(locale));
    }
  }
  // When the default is not in the list, the first locale is taken, by index and so without
  // raising OnLocaleSelected. FromTexts has no such step and may end with nothing selected.
  if (!database->SelectLocale(selected) && !database->_locales.empty()) database->_selected = 0;
  return database;
}

std::unique_ptr<StringDatabase> StringDatabase::FromTexts(const std::vector<Locale>& locales,
                                                          const std::map<std::string, std::string>& tablesByCode,
                                                          std::string_view selected, std::string_view fallback) {
  auto database = std::make_unique<StringDatabase>();
  database->_locales = locales;
  database->_fallback = std::string(fallback);
  // Codes here need not appear in the locale list: such tables cannot be selected but still serve
  // as the fallback.
  for (const auto& [code, text] : tablesByCode) database->ParseTables(code, text, code);
  database->SelectLocale(selected);
  return database;
}

const Locale* StringDatabase::SelectedLocale() const { return _selected ? &_locales[*_selected] : nullptr; }

std::string_view StringDatabase::SelectedLocaleCode() const {
  const Locale* locale = SelectedLocale();
  return locale ? std::string_view(locale->code) : std::string_view();
}

bool StringDatabase::SelectLocale(std::string_view code) {
  for (std::size_t i = 0; i < _locales.size(); ++i) {
    if (_locales[i].code == code) {
      // An empty selection differs from every index, so the first selection counts as a change
      // too. The index is stored before the event is raised, so listeners already read the new
      // locale.
      const bool changed = _selected != i;
      _selected = i;
      if (changed) OnLocaleSelected.Invoke();
      return true;
    }
  }
  return false;
}

std::optional<std::string> StringDatabase::Find(std::string_view code, std::string_view tableName,
                                                const TableEntryReference& entry) const {
  const auto tables = _tables.find(code);
  if (tables == _tables.end()) return std::nullopt;
  const auto table = tables->second.find(tableName);
  if (table == tables->second.end()) return std::nullopt;
  // A key takes precedence over the id: when the key is not found or its text is empty, the id is
  // not tried.
  if (!entry.key.empty()) {
    const auto found = table->second.find(entry.key);
    if (found == table->second.end() || found->second.text.empty()) return std::nullopt;
    return found->second.text;
  }
  if (entry.keyId == 0) return std::nullopt;
  // Ids have no index, so this walks the table in key order; an entry with the right id but an
  // empty text is passed over.
  for (const auto& [key, text] : table->second) {
    if (text.id == entry.keyId && !text.text.empty()) return text.text;
  }
  return std::nullopt;
}

std::optional<std::string> StringDatabase::GetLocalizedString(std::string_view table,
                                                              const TableEntryReference& entry) const {
  if (const Locale* locale = SelectedLocale()) {
    if (auto text = Find(locale->code, table, entry)) return text;
  }
  // A fallback equal to the selected locale was searched just above. With no locale selected, the
  // fallback is still tried.
  if (!_fallback.empty() && _fallback != SelectedLocaleCode()) return Find(_fallback, table, entry);
  return std::nullopt;
}

}  // namespace tilvane::app
