/*
 * Turns the catalogue's JSON text into an AudioItems value. Load fetches the text and passes it to
 * Parse, which goes through the sections one after another. For each section the record's own
 * Fields supplies the names, and Reader chooses by overload how to read the value under each. A
 * fault that costs an entry is logged with the source and a dotted path, and reading goes on with
 * the next name, so one bad entry leaves its neighbours intact.
 */
#include "app/audio/AudioItems.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::app {
namespace {

using JsonValue = json::Json;

// Holds only a view of the source name, so the text behind it must outlive the reader.
class Reader {
 public:
  explicit Reader(std::string_view source) : _source(source) {}

  void Warn(const std::string& where, const std::string& what) const {
    core::Log::Warning("[AudioItems]: " + std::string(_source) + ": " + where + " " + what);
  }

  // An absent key counts as success and leaves `out` as it came, which is how the defaults
  // declared in the structs survive. False means the key is there but unusable, a JSON null
  // included; `out` is untouched then too.
  bool Number(const JsonValue& object, const char* key, float& out, const std::string& where) const {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_number() || !std::isfinite(found->get<double>())) {
      Warn(where, std::string("has a ") + key + " that is not a number");
      return false;
    }
    out = found->get<float>();
    return true;
  }

  // Builds the item aside and moves it into the entry last, so each early return leaves the entry
  // empty and never half filled. Absent and null values return without a warning.
  void Read(const JsonValue* value, AudioEntry& entry, const std::string& where) const {
    entry.reset();
    if (value == nullptr || value->is_null()) return;
    if (!value->is_object()) return Warn(where, "is not an object");
    AudioItem item;
    const auto clip = value->find("Clip");
    if (clip == value->end() || !clip->is_string() || clip->get<std::string>().empty()) {
      return Warn(where, "names no clip");
    }
    // Stored as it comes: the entry counts as present because a clip is named.
    item.Clip = audio::AudioClip::Find(clip->get<std::string>());
    if (const auto name = value->find("Name"); name != value->end() && name->is_string()) {
      item.Name = name->get<std::string>();
    }
    if (!Number(*value, "Volume", item.Volume, where) || !Number(*value, "Pitch", item.Pitch, where)) return;
    // An authored 1.5 becomes 1 and -0.2 becomes 0. Pitch gets no such limit.
    item.Volume = std::clamp(item.Volume, 0.0f, 1.0f);
    if (const auto repeat = value->find("IsRepeat"); repeat != value->end()) {
      if (!repeat->is_boolean()) return Warn(where, "has an IsRepeat that is not true or false");
      item.IsRepeat = repeat->get<bool>();
    }
    if (const auto output = value->find("AudioOutputType"); output != value->end()) {
      if (!output->is_number_integer()) return Warn(where, "has an AudioOutputType that is not a whole number");
      // Kept as authored: a kind outside the enumeration fails when the item is routed.
      item.AudioOutputType = static_cast<AudioOutputType>(output->get<std::int32_t>());
    }
    entry = std::move(item);
  }

  // A bad number here costs only its own field: Number's result is ignored and the default stays.
  void Read(const JsonValue* value, MiniGameItemCollisionAudio& entry, const std::string& where) const {
    entry = {};
    if (value == nullptr || value->is_null()) return;
    if (!value->is_object()) return Warn(where, "is not an object");
    const auto item = value->find("audioItem");
    Read(item == value->end() ? nullptr : &*item, entry.audioItem, where + ".audioItem");
    Number(*value, "minImpact", entry.minImpact, where);
    Number(*value, "minInterval", entry.minInterval, where);
    Number(*value, "maxInterval", entry.maxInterval, where);
    // With only minInterval authored, as 0.5, maxInterval is still 0.2 and is raised to 0.5, so
    // the range is never reversed.
    if (entry.maxInterval < entry.minInterval) entry.maxInterval = entry.minInterval;
  }

  // Visits the fields even when the section is missing or is not an object; each then gets null
  // and resets itself.
  template <class Record>
  void ReadRecord(const JsonValue& document, const char* key, Record& record) const {
    const JsonValue* section = nullptr;
    if (const auto found = document.find(key); found != document.end()) section = &*found;
    if (section != nullptr && !section->is_object()) {
      Warn(key, "is not an object");
      section = nullptr;
    }
    Record::Fields(record, [&](const char* name, auto& entry) {
      const JsonValue* value = nullptr;
      if (section != nullptr) {
        if (const auto found = section->find(name); found != section->end()) value = &*found;
      }
      Read(value, entry, std::string(key) + "." + name);
    });
  }

 private:
  std::string_view _source;
};

}  // namespace

AudioItems AudioItems::Parse(std::string_view text, std::string_view source) {
  AudioItems items;
  const Reader reader(source);
  std::string error;
  const auto document = json::Parse(text, &error);
  if (!document || !document->is_object()) {
    reader.Warn("", "is not a JSON object" + (error.empty() ? std::string() : ": " + error));
    return items;
  }
  reader.ReadRecord(*document, "Music", items.Music);
  reader.ReadRecord(*document, "uiSfx", items.uiSfx);
  reader.ReadRecord(*document, "CoreSFX", items.CoreSFX);
  reader.ReadRecord(*document, "MetaSFX", items.MetaSFX);
  reader.ReadRecord(*document, "MiniGameSFX", items.MiniGameSFX);
  return items;
}

AudioItems AudioItems::Load(std::string_view path) {
  const auto text = engine::Resources::LoadText(path);
  if (!text) {
    core::Log::Warning("[AudioItems]: " + std::string(path) + " is missing; the game plays no sound");
    return {};
  }
  return Parse(*text, path);
}

}  // namespace tilvane::app
