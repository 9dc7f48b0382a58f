/*
 * Turns team records into JSON text and back, driven in both directions by the VisitFields list of
 * each record. ToWireText hands the record to Writer; FromWireText checks size, syntax and root
 * kind, then a Reader walks the parsed tree along the record's fields. Problems travel through the
 * Reader as exceptions and leave FromWireText as an empty optional with a text naming the field's
 * path. The two RFC 3339 functions keep no state and do the time conversion for both sides.
 */
#include "teams/network/TeamWireJson.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "app/services/LogHelper.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonUtility.h"
#include "teams/network/ChatMessageContent.h"

namespace tilvane::live_events {
// The leaderboard rows of the tournament reply, by the names the server writes.
template <class F, class R>
void VisitFields(F& f, R& r) requires std::is_same_v<std::remove_const_t<R>, LeaderboardUserData> {
  // Keys are spelled out by hand here, so renaming a struct member leaves the wire unchanged. The
  // constraint drops const because a writer visits a const row and the reader a mutable one.
  f("IsOwnerRecord", r.IsOwnerRecord);
  f("UserName", r.UserName);
  f("Ranking", r.Ranking);
  f("MedalAmount", r.MedalAmount);
  f("Metadata", r.Metadata);
  f("Id", r.Id);
}
}  // namespace tilvane::live_events

namespace tilvane::teams {
namespace {

using json::Json;

// These traits let Reader::Read choose its list and optional branches at compile time.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Ends the reading of the whole record: no list catches it, unlike SkipEntry, which stops at the
// nearest enclosing list.
struct WireProblem : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A list entry that is left out rather than failing the record.
struct SkipEntry : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The generic field writer, with the wire's two differences: times as RFC 3339 text and an absent optional
// left out.
struct WireFields : json::PlainFields {
  static constexpr bool OmitAbsentOptionals = true;
  static Json Write(const WireTime& value) { return FormatRfc3339(value.unixSeconds); }
  // A chat record keeps its own form inside a wire record: every field, absent ones as null.
  static Json Write(const ChatMessage& value) { return ChatMessageToJson(value); }
};
using Writer = json::FieldWriter<WireFields>;

class Reader {
 public:
  // VisitFields calls this once for each field. A check given by the field list is accepted but
  // not applied when reading.
  template <class T>
  void operator()(const char* name, T& value, json::Check = json::Check::None) {
    const Json* node = json::Find(*_current, name, true);
    // Null is handled here, so Read meets it only as a list element, where it counts as a value of
    // the wrong kind.
    if (node == nullptr || node->is_null()) return;
    const std::size_t mark = Push(name);
    Read(*node, value);
    _path.resize(mark);
  }

  // The order of the branches matters: bool is also an integral type, and WireTime and ChatMessage
  // would otherwise fall through to the last branch and be read as plain objects.
  template <class T>
  void Read(const Json& node, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!node.is_boolean()) Fail("expected true or false");
      value = node.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!node.is_string()) Fail("expected a text");
      value = node.get<std::string>();
    } else if constexpr (std::is_same_v<T, WireTime>) {
      // Only a time that is present but unreadable gets this far; a missing one keeps 0 and its
      // entry stays in the list.
      if (!node.is_string()) throw SkipEntry(_path + ": not a date and time");
      const auto seconds = ParseRfc3339(node.get<std::string>());
      if (!seconds) throw SkipEntry(_path + ": \"" + node.get<std::string>() + "\" is not an RFC 3339 time");
      value.unixSeconds = *seconds;
    } else if constexpr (std::is_same_v<T, ChatMessage>) {
      std::string problem;
      auto message = ChatMessageFromJson(node, &problem);
      if (!message) Fail(problem);
      value = std::move(*message);
    } else if constexpr (std::is_integral_v<T>) {
      std::int64_t v = 0;
      if (node.is_number_unsigned()) {
        const auto u = node.get<std::uint64_t>();
        // Checked before the cast, which would turn 9223372036854775808 into a negative number.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Fail("number out of range");
        v = static_cast<std::int64_t>(u);
      } else if (node.is_number_integer()) {
        v = node.get<std::int64_t>();
      } else {
        Fail("expected a whole number");
      }
      // The value is narrowed only after this test: 3000000000 fits 64 bits but not an int, so it
      // fails instead of wrapping.
      if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        Fail("number out of range");
      value = static_cast<T>(v);
    } else if constexpr (IsVector<T>::value) {
      if (!node.is_array()) Fail("expected a list");
      // Filled apart from `value`, so the new list replaces the old content whole, and only once
      // the loop has got through.
      T list;
      list.reserve(node.size());
      for (std::size_t i = 0; i < node.size(); ++i) {
        const std::size_t mark = _path.size();
        _path += "[" + std::to_string(i) + "]";
        typename T::value_type element{};
        try {
          Read(node[i], element);
          list.push_back(std::move(element));
        } catch (const SkipEntry& skipped) {
          app::LogHelper::WriteWarning(std::string("[TeamWireJson]: left out ") + skipped.what());
        }
        // Needed after a skipped entry too, whose path still ends in the field that failed:
        // "joinRequests[1].requestTime" goes back to "joinRequests".
        _path.resize(mark);
      }
      value = std::move(list);
    } else if constexpr (IsOptional<T>::value) {
      // The optional becomes present only after the inner value has been read without an
      // exception.
      typename T::value_type inner{};
      Read(node, inner);
      value = std::move(inner);
    } else {
      if (!node.is_object()) Fail("expected an object");
      const Json* saved = _current;
      _current = &node;
      VisitFields(*this, value);
      _current = saved;
    }
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw WireProblem((_path.empty() ? std::string("the reply") : _path) + ": " + what);
  }

 private:
  // Returns the length before the name was added, for the caller to cut back to: in
  // "team.metaData", adding "score" returns 13 and leaves "team.metaData.score".
  std::size_t Push(const char* name) {
    const std::size_t mark = _path.size();
    if (!_path.empty()) _path += '.';
    _path += name;
    return mark;
  }

  const Json* _current = nullptr;
  std::string _path;
};

// Days from 1970-01-01 to a civil date, negative before it. Years are counted from March, which
// puts the leap day last. 1970-01-01 becomes year 1969, era 4, day 135080 of the era; 4 * 146097 +
// 135080 - 719468 = 0.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down: year -1
  // falls in era -1, as its year 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Month 3 becomes 0 and month 2 becomes 11. The -3 wraps as unsigned, and adding m wraps it
  // back.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

void LogReplyProblem(std::string_view rpcId, std::string_view problem) {
  app::LogHelper::WriteError("[TeamWireJson]: RPC \"" + std::string(rpcId) + "\": " + std::string(problem));
}

std::string FormatRfc3339(std::int64_t unixSeconds) {
  using namespace std::chrono;
  const sys_seconds time{seconds(unixSeconds)};
  // Rounds down, not toward zero, so times before 1970 keep a positive time of day: -1 gives
  // 1969-12-31 and 23:59:59.
  const auto day = floor<days>(time);
  const year_month_day ymd{day};
  const hh_mm_ss hms{time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(hms.hours().count()),
                static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
  return text;
}

std::optional<std::int64_t> ParseRfc3339(std::string_view s) {
  // Reads exactly `count` digits, or gives nothing when the text is too short or holds another
  // character, so the fixed positions below need no length check of their own.
  const auto digits = [&](std::size_t at, std::size_t count) -> std::optional<int> {
    if (at + count > s.size()) return std::nullopt;
    int v = 0;
    for (std::size_t i = at; i < at + count; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
      v = v * 10 + (s[i] - '0');
    }
    return v;
  };
  const auto at = [&](std::size_t i, char c) { return i < s.size() && s[i] == c; };
  const auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
  const auto hour = digits(11, 2), minute = digits(14, 2), second = digits(17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (!at(4, '-') || !at(7, '-') || !(at(10, 'T') || at(10, 't')) || !at(13, ':') || !at(16, ':')) return std::nullopt;
  // Second 60 is let through for leap seconds and counted as 59 further down.
  if (*month < 1 || *month > 12 || *day < 1 || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
  using namespace std::chrono;
  // Catches days the month does not have, such as February 30.
  if (!year_month_day{std::chrono::year(*year), std::chrono::month(*month), std::chrono::day(*day)}.ok())
    return std::nullopt;
  // The date and time fill the first 19 characters; a fraction and the zone follow.
  std::size_t i = 19;
  if (at(i, '.')) {
    ++i;
    const std::size_t start = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    // A point must be followed by at least one digit.
    if (i == start) return std::nullopt;
  }
  std::int64_t offset = 0;
  if (at(i, 'Z') || at(i, 'z')) {
    ++i;
  } else if (at(i, '+') || at(i, '-')) {
    const int sign = s[i] == '-' ? -1 : 1;
    const auto oh = digits(i + 1, 2), om = digits(i + 4, 2);
    if (!oh || !om || !at(i + 3, ':') || *oh > 23 || *om > 59) return std::nullopt;
    // Local time is ahead of UTC by a positive offset, so it is subtracted later: 10:20:30+02:00
    // has offset 7200 and means 08:20:30Z.
    offset = sign * (*oh * 3600 + *om * 60);
    i += 6;
  } else {
    return std::nullopt;
  }
  // Text left over after the zone makes the whole time invalid.
  if (i != s.size()) return std::nullopt;
  const std::int64_t days = DaysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
  const std::int64_t seconds = days * 86400 + *hour * 3600 + *minute * 60 + std::min(*second, 59) - offset;
  // An offset may carry the moment out of the years that four digits write.
  if (seconds < DaysFromCivil(0, 1, 1) * 86400 || seconds >= DaysFromCivil(10000, 1, 1) * 86400) return std::nullopt;
  return seconds;
}

template <class T>
std::string ToWireText(const T& record) {
  return json::Dump(Writer().WriteRoot(record));
}

template <class T>
std::optional<T> FromWireText(std::string_view text, std::string* problem) {
  const auto fail = [&](std::string what) -> std::optional<T> {
    if (problem) *problem = std::move(what);
    return std::nullopt;
  };
  // Tested before parsing, so an oversized text costs no parsing work; exactly MaxReplyBytes still
  // passes.
  if (text.size() > MaxReplyBytes) return fail("the reply is longer than " + std::to_string(MaxReplyBytes) + " bytes");
  std::string error;
  const auto parsed = json::Parse(text, &error);
  if (!parsed) return fail("the reply is not JSON (" + error + ")");
  if (!parsed->is_object()) return fail("the reply is not a JSON object");
  T record{};
  try {
    Reader reader;
    reader.Read(*parsed, record);
  } catch (const WireProblem& e) {
    return fail(e.what());
  } catch (const SkipEntry& e) {
    // Reached when no list encloses the bad time, as when the root itself is a TeamJoinRequest.
    return fail(e.what());
  }
  return record;
}

// The header only declares the two templates, so a record missing from this list compiles in other
// files but fails to link.
#define TILVANE_TEAM_WIRE_RECORDS(X)                                                                            \
  X(UserMetaData) X(User) X(TeamJoinRequest) X(TeamMetaData) X(Team) X(TeamMember) X(TeamDataResponse)          \
  X(TeamMembersResponseDTO) X(RecommendTeamsReponseDTO) X(TeamSearchResponeDTO) X(GetRandomTeamDTO) X(TeamDTO) \
  X(TeamSearchDTO) X(TeamMembersDTO) X(GetTeamDataDTO) X(JoinableTeamsDTO) X(JoinTeamDTO) X(KickUserDTO)        \
  X(ReportTeamDTO) X(ReportMessageDTO) X(JoinRequestDTO) X(JoinRequestResponseDTO) X(SetTopTeamsScoreDTO)       \
  X(DonateLifeDTO) X(LifeRequestExpiredDTO) X(LifeRequestExpiredResponseDTO) X(SendLifeRequestResponseDTO)      \
  X(FetchTeamsTournamentDataPayloadDTO) X(FetchTeamsTournamentDataResponseDTO) X(SubmitTeamsTournamentScoreDTO) \
  X(FetchTeamChestDataPayloadDTO) X(TeamChestUserData) X(FetchTeamChestDataResponseDTO)               \
  X(SubmitTeamChestScoreDTO) X(SubmitTeamChestScoreChestLessDTO) X(NakamaMessage) X(DonateLifeResponseDTO) X(EditChatMessageDTO)     \
  X(EditChatMessageResponseDTO)

#define TILVANE_INSTANTIATE_TEAM_WIRE(T)      \
  template std::string ToWireText<T>(const T&); \
  template std::optional<T> FromWireText<T>(std::string_view, std::string*);
TILVANE_TEAM_WIRE_RECORDS(TILVANE_INSTANTIATE_TEAM_WIRE)
#undef TILVANE_INSTANTIATE_TEAM_WIRE

}  // namespace tilvane::teams
