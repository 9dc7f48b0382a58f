/*
 * Serialises an event to one JSON line, appends it to a file opened on first use, then keeps the
 * event in memory. One failed open or write turns file output off for the rest of the object's
 * life, while the in-memory list keeps growing.
 */
#include "platform/services/AnalyticsRecorder.h"

#include <fstream>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::services {

// Linear search in insertion order; the first match wins when a name occurs twice.
const AnalyticsEvent::Value& AnalyticsEvent::Parameter(const std::string& key) const {
  for (const auto& [name, value] : parameters)
    if (name == key) return value;
  throw std::out_of_range("analytics event " + name + " has no parameter " + key);
}

AnalyticsRecorder::AnalyticsRecorder() : _file(device::Application::PersistentDataPath() / FileName) {}

void AnalyticsRecorder::Record(AnalyticsEvent event) {
  json::Json parameters = json::Json::object();
  for (const auto& [key, value] : event.parameters)
    std::visit([&parameters, &key](const auto& v) { parameters[key] = v; }, value);
  json::Json line = json::Json::object();
  line["service"] = event.service;
  line["event"] = event.name;
  line["parameters"] = std::move(parameters);
  if (!event.call.empty()) line["call"] = event.call;
  if (event.started) line["started"] = *event.started;
  const std::string text = json::Dump(line) + '\n';
  // Append mode keeps the lines already in the file; once _warned is set, no reopening is tried.
  if (!_out.is_open() && !_warned) _out.open(_file, std::ios::app | std::ios::binary);
  bool written = false;
  if (_out.is_open() && _out.good()) {
    _out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushed for each line so that good() reports this write's outcome and not just successful
    // buffering.
    _out.flush();
    written = _out.good();
  }
  if (!written) {
    // The file stays as it was: a broken stream is dropped and not opened again this run.
    if (_out.is_open()) _out.close();
    if (!_warned) core::Log::Warning("[AnalyticsRecorder]: cannot append to " + _file.string() + "; events stay in memory");
    _warned = true;
  }
  // Moved last, because the JSON above is built from the event.
  _events.push_back(std::move(event));
}

std::vector<AnalyticsEvent> AnalyticsRecorder::EventsOf(const std::string& service) const {
  std::vector<AnalyticsEvent> events;
  for (const AnalyticsEvent& event : _events)
    if (event.service == service) events.push_back(event);
  return events;
}

}  // namespace tilvane::services
