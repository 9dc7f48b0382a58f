/*
 * Builds the tree of volume groups from JSON text and finds groups by path or by exposed
 * parameter. Parse, CreateDefault and Copy each fill a new mixer through AddGroup, which needs a
 * parent to exist before its children, so the list runs from the top group down. Load puts a
 * one-entry cache in front of Parse and hands out copies. The parameter calls change a group's own
 * level, and EffectiveVolume combines the levels when it is asked.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>

#include "platform/audio/Decibels.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::audio {

// Keeps the level and its linear gain in step. It does not clamp: Parse and SetFloat hold the
// value to the range before calling.
void AudioMixerGroup::SetVolumeDecibels(float decibels) {
  _volumeDb = decibels;
  _volume = DecibelToLinear(decibels);
}

// Walks up the chain on every call, so a change to a parent counts at once for the groups below
// it. Gains of 0.5 on a group and 0.5 on its parent give 0.25.
float AudioMixerGroup::EffectiveVolume() const {
  float gain = 1.0f;
  for (const AudioMixerGroup* g = this; g; g = g->_parent.get()) gain *= g->Volume();
  return gain;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent,
                                                      std::string parameter, float volumeDb) {
  auto group = std::make_shared<AudioMixerGroup>();
  // The path is built before the name and the parent are moved from in the next lines.
  group->_path = parent ? parent->_path + "/" + name : name;
  group->_name = std::move(name);
  group->_parent = std::move(parent);
  group->_parameter = std::move(parameter);
  group->_authoredDb = volumeDb;
  group->SetVolumeDecibels(volumeDb);
  _groups.push_back(group);
  return group;
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
  std::shared_ptr<AudioMixer> mixer(new AudioMixer());
  auto master = mixer->AddGroup("Master", nullptr, "MasterVolume", 0.0f);
  mixer->AddGroup("Music", master, "MusicVolume", 0.0f);
  mixer->AddGroup("SFX", master, "SFXVolume", 0.0f);
  return mixer;
}

// A process that builds many scopes (the headless player) loads the mixer for each: the asset's text is
// still read each time, and a mixer parsed from the same text is copied instead of parsed again. The kept
// mixer is never handed out, so its volumes stay as authored.
std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view path) {
  auto text = engine::Resources::LoadText(path);
  if (!text) {
    core::Log::Warning("[Audio]: no mixer at \"" + std::string(path) + "\"; the default mixer is used");
    return CreateDefault();
  }
  static std::mutex mutex;
  static std::string lastPath;
  static std::string lastText;
  static std::shared_ptr<const AudioMixer> lastMixer;
  // Held through the Copy below too, since another thread could otherwise replace the kept mixer
  // meanwhile.
  std::lock_guard lock(mutex);
  // Comparing the text as well as the path makes an edited file parse again. Bad text is kept too,
  // as the default mixer, so its error is logged once for as long as the same text is loaded.
  if (!lastMixer || lastPath != path || lastText != *text) {
    lastMixer = Parse(*text, "assets/" + std::string(path));
    lastPath = path;
    lastText = std::move(*text);
  }
  return lastMixer->Copy();
}

std::shared_ptr<AudioMixer> AudioMixer::Copy() const {
  std::shared_ptr<AudioMixer> mixer(new AudioMixer());
  mixer->_name = _name;
  for (const auto& group : _groups) {
    std::shared_ptr<AudioMixerGroup> parent;
    // Groups are added in the same order as here, so index i means the same group in both lists.
    // The new group must point at the copied parent, or volume changes would leak between the
    // mixers.
    for (std::size_t i = 0; group->_parent && i < _groups.size(); ++i) {
      if (_groups[i].get() == group->_parent.get()) parent = mixer->_groups[i];  // parents come first
    }
    auto copy = mixer->AddGroup(group->_name, std::move(parent), group->_parameter, group->_authoredDb);
    // AddGroup started the copy at the authored level. Setting the current one separately lets
    // ClearFloat on the copy still return to the authored value.
    copy->SetVolumeDecibels(group->_volumeDb);
  }
  return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Parse(std::string_view text, std::string_view source) {
  const std::string where(source);
  std::string error;
  auto parsed = json::Parse(text, &error);
  const json::Json* groups = parsed ? json::Find(*parsed, "groups") : nullptr;
  if (!groups || !groups->is_array() || groups->empty()) {
    core::Log::Error("[Audio]: " + where + (parsed ? " has no \"groups\" list" : " is not valid JSON (" + error + ")") +
                     "; the default mixer is used");
    return CreateDefault();
  }
  std::shared_ptr<AudioMixer> mixer(new AudioMixer());
  mixer->_name = json::GetString(*parsed, "name", "AudioMixer");
  for (const auto& g : *groups) {
    std::string name = json::GetString(g, "name");
    // A slash separates the names in a path, so one inside a name would look like an extra level.
    if (name.empty() || name.find('/') != std::string::npos) {
      core::Log::Warning("[Audio]: " + where + " has a group without a usable name; it is skipped");
      continue;
    }
    float volume = json::GetFloat(g, "volume", 0.0f);
    // This comes before the clamp because NaN would pass through it. An infinite volume becomes 0
    // dB, not the nearest limit.
    if (!std::isfinite(volume)) volume = 0.0f;
    volume = std::clamp(volume, kSilenceDecibels, kMaxDecibels);
    std::string parameter = json::GetString(g, "parameter");
    // ParameterGroup returns the first match, so a second holder of the name could never be
    // reached. The group itself stays, without a parameter.
    if (!parameter.empty() && mixer->ParameterGroup(parameter)) {
      core::Log::Warning("[Audio]: " + where + " exposes \"" + parameter + "\" twice; the first is kept");
      parameter.clear();
    }
    std::shared_ptr<AudioMixerGroup> parent;
    // The first group accepted becomes the top one, and its "parent" entry is not read.
    if (!mixer->_groups.empty()) {
      parent = mixer->_groups.front();
      const std::string parentName = json::GetString(g, "parent");
      if (!parentName.empty()) {
        // Only groups added so far are searched, so the tree cannot contain a cycle.
        if (auto found = mixer->FindGroup(parentName))
          parent = found;
        else
          core::Log::Warning("[Audio]: " + where + " group \"" + name + "\" names an unknown parent; it goes under " +
                             parent->Name());
      }
    }
    const std::string path = parent ? parent->Path() + "/" + name : name;
    bool duplicate = false;
    // Whole paths are compared, so "Master/Music/Loop" and "Master/SFX/Loop" can both exist.
    for (const auto& existing : mixer->_groups) duplicate = duplicate || existing->Path() == path;
    if (duplicate) {
      core::Log::Warning("[Audio]: " + where + " has the group \"" + path + "\" twice; the first is kept");
      continue;
    }
    mixer->AddGroup(std::move(name), std::move(parent), std::move(parameter), volume);
  }
  // When every entry was skipped the default steps in, because Master() needs at least one group.
  if (mixer->_groups.empty()) return CreateDefault();
  return mixer;
}

namespace {

// The group's path is the sub-path, lies under it, or ends with it.
bool PathMatches(std::string_view path, std::string_view subPath) {
  const bool same = path == subPath;
  // The slash check keeps "Master" from matching "Master2/Music". The size check comes first so
  // that the index is in range.
  const bool under = path.size() > subPath.size() && path.substr(0, subPath.size()) == subPath &&
                     path[subPath.size()] == '/';
  // "Music" matches "Master/Music" but not "Master/OldMusic", nor "Master/Music/Loop", where it
  // stands in the middle.
  const bool tail = path.size() > subPath.size() && path.substr(path.size() - subPath.size()) == subPath &&
                    path[path.size() - subPath.size() - 1] == '/';
  return same || under || tail;
}

// "Music/" is looked up as "Music", and "/" alone becomes empty, which the callers treat as the
// whole tree.
std::string_view WithoutTrailingSlashes(std::string_view subPath) {
  while (!subPath.empty() && subPath.back() == '/') subPath.remove_suffix(1);
  return subPath;
}

}  // namespace

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<std::shared_ptr<AudioMixerGroup>> out;
  subPath = WithoutTrailingSlashes(subPath);
  if (subPath.empty()) return _groups;
  for (const auto& g : _groups)
    if (PathMatches(g->Path(), subPath)) out.push_back(g);
  return out;
}

// The first of FindMatchingGroups, found without listing the others: every sound asks it.
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view subPath) const {
  subPath = WithoutTrailingSlashes(subPath);
  if (subPath.empty()) return _groups.empty() ? nullptr : _groups.front();
  for (const auto& g : _groups)
    if (PathMatches(g->Path(), subPath)) return g;
  return nullptr;
}

AudioMixerGroup* AudioMixer::ParameterGroup(std::string_view name) const {
  // Groups without a parameter store an empty one, so an empty name would otherwise find the first
  // of those.
  if (name.empty()) return nullptr;
  for (const auto& g : _groups)
    if (g->_parameter == name) return g.get();
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  AudioMixerGroup* g = ParameterGroup(name);
  // NaN is refused here because the clamp would let it through; an infinity is accepted and lands
  // on the nearer limit.
  if (!g || std::isnan(decibels)) return false;
  g->SetVolumeDecibels(std::clamp(decibels, kSilenceDecibels, kMaxDecibels));
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  const AudioMixerGroup* g = ParameterGroup(name);
  if (!g) return false;
  decibels = g->_volumeDb;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  AudioMixerGroup* g = ParameterGroup(name);
  if (!g) return false;
  g->SetVolumeDecibels(g->_authoredDb);
  return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
  std::vector<std::string> out;
  for (const auto& g : _groups)
    if (!g->_parameter.empty()) out.push_back(g->_parameter);
  return out;
}

}  // namespace tilvane::audio
