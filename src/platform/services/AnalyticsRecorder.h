// Stand-in for the analytics and attribution services: every event is kept in memory (for tests) and
// appended as one JSON line {"service", "event", "parameters"} to analytics.jsonl in the application's data
// folder; a call of a service stand-in also carries "call" (the service operation) and "started" (whether
// the service had been started). Nothing leaves the machine. A line is written whole or not at all; when the
// file cannot be written the events stay in memory and one warning says so. Main thread only.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tilvane::services {

struct AnalyticsEvent {
  using Value = std::variant<std::int64_t, double, bool, std::string>;
  std::string service;
  std::string name;
  std::vector<std::pair<std::string, Value>> parameters;
  std::string call;              // the service operation, for the service stand-ins; empty otherwise
  std::optional<bool> started;   // whether the service had started, for the service stand-ins

  // The parameter's value; throws std::out_of_range when the event has none of that name.
  const Value& Parameter(const std::string& key) const;
};

class AnalyticsRecorder {
 public:
  static constexpr const char* FileName = "analytics.jsonl";

  // Writes below the application's data folder unless a file is given.
  AnalyticsRecorder();
  explicit AnalyticsRecorder(std::filesystem::path file) : _file(std::move(file)) {}

  void Record(AnalyticsEvent event);

  const std::vector<AnalyticsEvent>& Events() const { return _events; }
  // The events of one service, in order.
  std::vector<AnalyticsEvent> EventsOf(const std::string& service) const;
  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  std::ofstream _out;
  bool _warned = false;
  std::vector<AnalyticsEvent> _events;
};

}  // namespace tilvane::services
