/*
 * Lets a script call the methods of DebuggerManager by name. A table built once maps each name to
 * its parameter names and to a callable that hides the method's signature; templates take the
 * argument types from the method pointer, so the JSON is checked against the types the method
 * really has. A "debug" line goes through lookup, argument count, manager, argument reading, call
 * and printed result, and a failure at any of these steps comes back as text. The state also gains
 * a section with the latest log lines, or null outside a developer build.
 */
#include "driver/DebugCommands.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "app/services/LogHelper.h"
#include "debug_panel/DebuggerManager.h"
#include "driver/ScriptDriver.h"
#include "storage/DefinitePrizeServerData.h"

namespace tilvane::driver {

namespace {

using Json = nlohmann::json;
using debug_panel::DebuggerManager;

// The last log lines a developer build's state shows.
constexpr std::size_t kKeptLogLines = 200;

// A bad argument: the message names the argument; the command name is added by the caller.
struct ArgumentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Names of an enumeration's members, by number from 0.
template <class E>
std::vector<std::string> MemberNames();

// A name's position is the number it is converted to, so "Main" becomes 1. The list must keep the
// enumeration's order, and a member added in the middle there has to be added at the same place
// here.
template <>
std::vector<std::string> MemberNames<app::CoreLevelContext>() {
  return {"None", "Main", "CatEvent", "NL", "HelpTeamMate", "MedalRace"};
}

// Counts up from 0 until a number has no name. This relies on the zones being numbered without
// gaps and on AdZoneName giving empty text past the last one; a gap would hide every zone after
// it.
template <>
std::vector<std::string> MemberNames<storage::AdZone>() {
  std::vector<std::string> names;
  for (int v = 0; !storage::AdZoneName(static_cast<storage::AdZone>(v)).empty(); ++v)
    names.emplace_back(storage::AdZoneName(static_cast<storage::AdZone>(v)));
  return names;
}

// The same walk as for the ad zones, with the same need for numbers without gaps.
template <>
std::vector<std::string> MemberNames<storage::AdNetwork>() {
  std::vector<std::string> names;
  for (int v = 0; !storage::AdNetworkName(static_cast<storage::AdNetwork>(v)).empty(); ++v)
    names.emplace_back(storage::AdNetworkName(static_cast<storage::AdNetwork>(v)));
  return names;
}

// The enumerations that a script may pass by name. A new one needs an entry here as well as its
// own MemberNames; without the entry, ReadArgument stops the build at its static_assert.
template <class E>
inline constexpr bool IsArgumentEnum =
    std::is_same_v<E, app::CoreLevelContext> || std::is_same_v<E, storage::AdZone> || std::is_same_v<E, storage::AdNetwork>;

// The separator goes in front of each name once the text has something in it, so there is none at
// either end: "None, Main".
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Chooses the check at compile time from the type the method takes. Nothing is coerced: the text
// "5" or the number 5.0 is refused for a whole number, and 1 is refused for a bool. Each failure
// throws an ArgumentError that begins with the given description of the argument.
template <class T>
T ReadArgument(const Json& value, const std::string& what) {
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
    using Limits = std::numeric_limits<T>;
    const std::string need = what + " needs a whole number from " + std::to_string(Limits::min()) + " to " +
                             std::to_string(Limits::max());
    // The JSON parser stores whole numbers without a minus sign as unsigned, so 5 comes through
    // here and -5 goes on to the signed branch. The comparison is made before any conversion,
    // because 18446744073709551615 read as a signed 64-bit number would turn into -1 and slip past
    // the limits.
    if (value.is_number_unsigned()) {
      if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(Limits::max())) throw ArgumentError(need);
      return static_cast<T>(value.get<std::uint64_t>());
    }
    if (!value.is_number_integer()) throw ArgumentError(need);
    // Only signed values are left here, so reading 64 bits loses nothing; the limits then matter
    // for int, where -3000000000 is refused.
    const std::int64_t number = value.get<std::int64_t>();
    if (number < Limits::min() || number > Limits::max()) throw ArgumentError(need);
    return static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) throw ArgumentError(what + " needs true or false");
    return value.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) throw ArgumentError(what + " needs a text");
    return value.get<std::string>();
  } else if constexpr (IsArgumentEnum<T>) {
    const std::vector<std::string> names = MemberNames<T>();
    // The match is exact, including case, and the index found is the enumeration's value. A number
    // is refused even when it would be a valid member, and the error lists the accepted names.
    if (value.is_string())
      for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == value.get_ref<const std::string&>()) return static_cast<T>(i);
    throw ArgumentError(what + " needs one of " + Joined(names));
  } else {
    // Depends on T, so it fires only when a command is registered whose method takes a type that
    // has no branch above.
    static_assert(std::is_same_v<T, live_events::DefinitePrizeServerData>, "a kind of argument the tool reads");
    T prize;
    // Null stands for a default prize. This has to come before the object check, which would
    // refuse it.
    if (value.is_null()) return prize;
    // A field that is absent or null leaves the prize's own default in place; only a value of
    // another type is an error.
    const auto text = [&](const char* field, std::string& out) {
      const auto found = value.find(field);
      if (found == value.end() || found->is_null()) return;
      if (!found->is_string()) throw ArgumentError(what + " needs a text \"" + field + "\"");
      out = found->get<std::string>();
    };
    if (!value.is_object()) throw ArgumentError(what + " needs a prize {\"id\",\"name\"} or null");
    text("id", prize.id);
    text("name", prize.name);
    return prize;
  }
}

// An ad network is answered by its name, the same form in which an argument gives it. Any other
// result type must convert to JSON by itself, or the command does not compile.
template <class R>
Json ResultJson(const R& result) {
  if constexpr (std::is_same_v<R, storage::AdNetwork>) {
    return std::string(storage::AdNetworkName(result));
  } else {
    return result;
  }
}

using Invoker = std::function<Json(DebuggerManager&, const Json& args)>;

// The parameter names do two jobs: their number is the arity a line is checked against, and each
// one names its argument in an error.
struct Command {
  std::vector<std::string> parameters;
  Invoker invoke;
};

// The index sequence pairs each parameter type with its place in the JSON array. Const and
// references are stripped from the types, so the tuple holds its own values and they live until
// the call returns.
template <class Method, class R, class... A, std::size_t... I>
Invoker MakeInvoker(Method method, std::vector<std::string> parameters, std::index_sequence<I...>) {
  // Reads args by index without checking the count, so the caller must pass an array with exactly
  // one element per parameter, as RunDebugLine does. The braces around the tuple's values fix the
  // reading order from left to right, so with several bad arguments the first is the one reported.
  return [method, parameters](DebuggerManager& manager, const Json& args) -> Json {
    // Every argument is read before the command runs, so a bad one runs nothing.
    std::tuple<std::remove_cvref_t<A>...> values{ReadArgument<std::remove_cvref_t<A>>(
        args[I], "argument " + std::to_string(I + 1) + " \"" + parameters[I] + "\"")...};
    if constexpr (std::is_void_v<R>) {
      (manager.*method)(std::get<I>(values)...);
      // A method without a result is answered with null, so every command that succeeds has a
      // "result".
      return nullptr;
    } else {
      return ResultJson((manager.*method)(std::get<I>(values)...));
    }
  };
}

// Deduces the result and argument types from the method pointer, so the table states only names. A
// wrong number of names cannot be seen at compile time; it throws when the table is first built.
template <class R, class... A>
Command Make(R (DebuggerManager::*method)(A...), std::vector<std::string> parameters) {
  if (parameters.size() != sizeof...(A)) throw std::logic_error("a debug command's parameters are all named");
  Invoker invoke = MakeInvoker<decltype(method), R, A...>(method, parameters, std::index_sequence_for<A...>{});
  // The names are moved only now, after the invoker has taken its own copy for the error messages.
  return {std::move(parameters), std::move(invoke)};
}

// A pointer to a const method is a different type that the overload above does not match. Passing
// decltype(method) on lets both share one MakeInvoker.
template <class R, class... A>
Command Make(R (DebuggerManager::*method)(A...) const, std::vector<std::string> parameters) {
  if (parameters.size() != sizeof...(A)) throw std::logic_error("a debug command's parameters are all named");
  Invoker invoke = MakeInvoker<decltype(method), R, A...>(method, parameters, std::index_sequence_for<A...>{});
  return {std::move(parameters), std::move(invoke)};
}

// Built on the first call and kept for the rest of the run; later calls return the same table. The
// key is the exact text a script writes. Emplacing a name a second time would leave the first
// entry in force without any error.
const std::map<std::string, Command>& Commands() {
  using M = DebuggerManager;
  static const std::map<std::string, Command> commands = [] {
    std::map<std::string, Command> c;
    const std::vector<std::string> none;
    // Shared by the commands that take just these two. Names are tied to arguments by position
    // alone: args[0] is reported as "isPreActive" and args[1] as "duration". Their number is
    // checked against the method but their order is not, so a list has to follow the method's
    // declaration.
    const std::vector<std::string> timed{"isPreActive", "duration"};
    // Game commands.
    c.emplace("LoadLevel", Make(&M::LoadLevel, {"levelNumber", "context"}));
    // A command with no names has arity 0, so its line may leave "args" out: {"debug":"WinLevel"}
    // is enough.
    c.emplace("WinLevel", Make(&M::WinLevel, none));
    c.emplace("LoseLevel", Make(&M::LoseLevel, none));
    c.emplace("LoadMiniGameLevel", Make(&M::LoadMiniGameLevel, {"levelIndex"}));
    c.emplace("WinCurrentMiniGameLevel", Make(&M::WinCurrentMiniGameLevel, none));
    c.emplace("SetRemainingMoves", Make(&M::SetRemainingMoves, {"moves"}));
    c.emplace("GetRemainingMoves", Make(&M::GetRemainingMoves, none));
    c.emplace("LoadTask", Make(&M::LoadTask, {"taskNumber"}));
    c.emplace("LoadFashionTask", Make(&M::LoadFashionTask, {"taskNumber"}));
    c.emplace("UnlockExtraVariation", Make(&M::UnlockExtraVariation, {"objectName", "id"}));
    // Live events.
    c.emplace("SetParrotEventActivationData", Make(&M::SetParrotEventActivationData, {"duration", "step"}));
    c.emplace("SetCatEventActivationData", Make(&M::SetCatEventActivationData, {"isPreActive", "duration", "step"}));
    c.emplace("SetInstantShowDownData", Make(&M::SetInstantShowDownData, timed));
    c.emplace("SetSuperBallActivationData", Make(&M::SetSuperBallActivationData, timed));
    c.emplace("SetLavaQuestActivationData", Make(&M::SetLavaQuestActivationData, timed));
    // Both pass commands use this one list, so they must keep the same parameters; if one method
    // gains or loses an argument it needs a list of its own.
    const std::vector<std::string> pass{"isPreActive", "duration", "step", "items", "isGoldenTicketPurchased"};
    c.emplace("SetSeasonPassActivationData", Make(&M::SetSeasonPassActivationData, pass));
    c.emplace("SetRewardPassActivationData", Make(&M::SetRewardPassActivationData, pass));
    c.emplace("SetPrizeInBoxData", Make(&M::SetPrizeInBoxData, timed));
    c.emplace("SetLuckyBetData", Make(&M::SetLuckyBetData, timed));
    // SetTeamChestData below takes the last two without the first, and therefore spells out its
    // own list.
    const std::vector<std::string> afterPhase{"isPreActive", "duration", "postActiveDuration"};
    c.emplace("SetDoubleCoinData", Make(&M::SetDoubleCoinData, afterPhase));
    c.emplace("SetEndlessTreasureData", Make(&M::SetEndlessTreasureData, timed));
    c.emplace("SetKnightRaceData", Make(&M::SetKnightRaceData, timed));
    c.emplace("SetSpaceRaceData", Make(&M::SetSpaceRaceData, timed));
    c.emplace("SetTeamsTournamentData", Make(&M::SetTeamsTournamentData, afterPhase));
    c.emplace("SetTeamChestData", Make(&M::SetTeamChestData, {"duration", "postActiveDuration"}));
    c.emplace("SetNewMissionData", Make(&M::SetNewMissionData, {"isPreActive", "duration", "eventName", "missionSetId"}));
    // The longest list in the table: the line has to give all eight arguments, because none can be
    // left out or defaulted by omission.
    c.emplace("SetMedalRaceData", Make(&M::SetMedalRaceData, {"isPreActive", "duration", "eventName", "lotteryDate",
                                                              "firstPrize", "secondPrize", "thirdPrize", "lotteryPrize"}));
    c.emplace("SetFashionGameData", Make(&M::SetFashionGameData, timed));
    c.emplace("SetRocketCannonData", Make(&M::SetRocketCannonData, timed));
    c.emplace("SetHelpTeammateEventData", Make(&M::SetHelpTeammateEventData, timed));
    c.emplace("SetChainOfferActivationData", Make(&M::SetChainOfferActivationData, {"isPreActive", "duration", "groupIndex"}));
    c.emplace("SetNLActivationData", Make(&M::SetNLActivationData, timed));
    c.emplace("SetSquidGameActivationData", Make(&M::SetSquidGameActivationData, timed));
    c.emplace("SetNewSquidGameActivationData", Make(&M::SetNewSquidGameActivationData, timed));
    c.emplace("SetProgressiveDiscountActivationData", Make(&M::SetProgressiveDiscountActivationData, timed));
    c.emplace("SetMissionsActivationData", Make(&M::SetMissionsActivationData, timed));
    c.emplace("SetDecorativeItemsOfferActivationData", Make(&M::SetDecorativeItemsOfferActivationData, timed));
    c.emplace("IncreaseFirstTryMedals", Make(&M::IncreaseFirstTryMedals, {"increaseCount"}));
    c.emplace("IncreaseMedalRaceCurrentTime", Make(&M::IncreaseMedalRaceCurrentTime, {"hours"}));
    c.emplace("SetupParameterAfterWining", Make(&M::SetupParameterAfterWining, {"medals"}));
    // Adverts, purchase, notifications and state.
    c.emplace("GetAdSegmentIndex", Make(&M::GetAdSegmentIndex, {"adZone"}));
    c.emplace("CoolDownVideoAd", Make(&M::CoolDownVideoAd, none));
    c.emplace("LoadAd", Make(&M::LoadAd, {"adNetwork"}));
    c.emplace("SwitchAdProvider", Make(&M::SwitchAdProvider, none));
    c.emplace("GetCurrentAdNetwork", Make(&M::GetCurrentAdNetwork, none));
    c.emplace("OpenAdNetworkDebugger", Make(&M::OpenAdNetworkDebugger, none));
    c.emplace("TestPurchase", Make(&M::TestPurchase, none));
    c.emplace("ScheduleNotificationsNow", Make(&M::ScheduleNotificationsNow, none));
    c.emplace("ScheduleTestNotification", Make(&M::ScheduleTestNotification, {"timeFromNowSeconds"}));
    c.emplace("PlayTrailer", Make(&M::PlayTrailer, none));
    c.emplace("SetPiggyBankActivationData", Make(&M::SetPiggyBankActivationData,
                                                 {"piggyBankCoin", "piggyBankPurchasedCount", "isPiggyBankIntroShown"}));
    c.emplace("SetWelcomeBackData", Make(&M::SetWelcomeBackData, {"passedTime"}));
    c.emplace("ClearWardrobeData", Make(&M::ClearWardrobeData, none));
    c.emplace("ClearWardrobeTutorialDone", Make(&M::ClearWardrobeTutorialDone, none));
    c.emplace("ClearLetterClaims", Make(&M::ClearLetterClaims, none));
    c.emplace("CheckForLetterUpdates", Make(&M::CheckForLetterUpdates, none));
    c.emplace("ActiveIsolateMode", Make(&M::ActiveIsolateMode, none));
    c.emplace("ChangeStateToHelpTeamMate", Make(&M::ChangeStateToHelpTeamMate, none));
    // Social and server diagnostics.
    c.emplace("GetUserAccountWithUsername", Make(&M::GetUserAccountWithUsername, {"userName"}));
    // The answer holds only what the method itself returns. What a method writes to the log is
    // read from the "debugLog" state section instead.
    c.emplace("CloseSocket", Make(&M::CloseSocket, none));
    c.emplace("FetchTeamTournaments", Make(&M::FetchTeamTournaments, none));
    c.emplace("JoinGroupTournament", Make(&M::JoinGroupTournament, none));
    c.emplace("SubmitScoreForWinLevel", Make(&M::SubmitScoreForWinLevel, none));
    c.emplace("FetchRecords", Make(&M::FetchRecords, none));
    c.emplace("SendFriendRequestToUser", Make(&M::SendFriendRequestToUser, {"userName"}));
    c.emplace("DeleteAllFriends", Make(&M::DeleteAllFriends, none));
    c.emplace("ListFriendRequests", Make(&M::ListFriendRequests, none));
    c.emplace("ListFriends", Make(&M::ListFriends, none));
    c.emplace("FetchNotifs", Make(&M::FetchNotifs, none));
    c.emplace("ClearNotifs", Make(&M::ClearNotifs, none));
    c.emplace("CheckIfAnyoneUsedMyCode", Make(&M::CheckIfAnyoneUsedMyCode, none));
    c.emplace("CheckIfTheUserIUsedHerReferralCodeAcceptedMeOrNot",
              Make(&M::CheckIfTheUserIUsedHerReferralCodeAcceptedMeOrNot, none));
    c.emplace("PrintUsedRefCodesData", Make(&M::PrintUsedRefCodesData, none));
    c.emplace("SendInvitationToUser", Make(&M::SendInvitationToUser, {"userId"}));
    c.emplace("OpenChannelWithAllAcceptedFriendsAndCacheInvitationsList",
              Make(&M::OpenChannelWithAllAcceptedFriendsAndCacheInvitationsList, none));
    c.emplace("GetInvitationsSentForMe", Make(&M::GetInvitationsSentForMe, none));
    c.emplace("GetInvitationsSentFromMe", Make(&M::GetInvitationsSentFromMe, none));
    c.emplace("AcceptInvitation", Make(&M::AcceptInvitation, {"groupName"}));
    c.emplace("RejectInvitation", Make(&M::RejectInvitation, {"groupName"}));
    c.emplace("GetInvitationStatusForUser", Make(&M::GetInvitationStatusForUser, {"userId"}));
    c.emplace("DeleteAllMsgs", Make(&M::DeleteAllMsgs, none));
    c.emplace("PrintIdAndUsername", Make(&M::PrintIdAndUsername, none));
    c.emplace("SendHeart", Make(&M::SendHeart, {"userId", "correspondingRequestMsg"}));
    c.emplace("CacheClaimableHearts", Make(&M::CacheClaimableHearts, none));
    c.emplace("ClaimHeart", Make(&M::ClaimHeart, {"msgId"}));
    c.emplace("SendHeartRequestToFriend", Make(&M::SendHeartRequestToFriend, {"friendId"}));
    return c;
  }();
  return commands;
}

// Runs one line such as {"debug":"SetRemainingMoves","args":[10]}. It gives back the error text,
// or nothing once the result has been printed. The line itself is checked before the manager is
// asked for, so an unknown name or a wrong count gets the same answer whether or not the manager
// exists.
std::optional<std::string> RunDebugLine(ScriptDriver& driver, const Json& line) {
  const auto name = line.find("debug");
  if (name == line.end() || !name->is_string()) return "\"debug\" needs the name of a command";
  const std::string command = name->get<std::string>();
  const std::string prefix = "debug \"" + command + "\": ";
  const auto found = Commands().find(command);
  if (found == Commands().end()) return "debug: unknown command \"" + command + "\"";
  // A missing "args" counts as an empty array. An explicit null does not: it is present but not an
  // array, so it is refused.
  Json args = Json::array();
  if (const auto given = line.find("args"); given != line.end()) {
    if (!given->is_array()) return prefix + "\"args\" needs an array";
    args = *given;
  }
  // This check is what allows the invoker to index the arguments freely. For one expected and none
  // given, the message ends in "takes 1 argument, not 0".
  const std::size_t arity = found->second.parameters.size();
  if (args.size() != arity)
    return prefix + "takes " + std::to_string(arity) + " argument" + (arity == 1 ? "" : "s") + ", not " +
           std::to_string(args.size());
  // Asked for again on every line rather than kept, since the manager may not exist yet when the
  // command is registered.
  DebuggerManager* manager = DebuggerManager::GetInstance();
  if (manager == nullptr) return prefix + "the cheat panel exists only in a developer build, once the game has started";
  // ArgumentError is itself a std::exception, so it has to be caught first; otherwise a bad
  // argument would be reported as a command that ran and failed.
  try {
    const Json result = found->second.invoke(*manager, args);
    // Reached only when the call returned, so a command that throws prints no result and is
    // answered by its error alone.
    driver.Print(Json{{"debug", command}, {"result", result}});
  } catch (const ArgumentError& e) {
    return prefix + e.what();
  } catch (const std::exception& e) {
    // A manager's failure reaches the tester as an answer; the game goes on.
    return prefix + "failed: " + e.what();
  }
  return std::nullopt;
}

}  // namespace

// Registers the command in every build, so a script always gets an answer to a "debug" line. The
// handler refers to the driver it is registered with, which must therefore stay alive for as long
// as the handler can be called.
void AddDebugCommands(ScriptDriver& driver) {
  driver.RegisterCommand("debug", [&driver](const Json& line) { return RunDebugLine(driver, line); });
  // The game's log lines, where the diagnostics write what they find: kept in a developer build only.
  if (!DebuggerManager::IsDeveloperBuild()) {
    // The section exists here too, so a script can tell the cases apart: null means that no log is
    // kept, an empty array that nothing has been logged yet.
    driver.AddStateSection("debugLog", [] { return Json(nullptr); });
    return;
  }
  // Owned jointly by the log sink and the state section, both of which outlive this function.
  // Whichever is released last frees the lines.
  auto lines = std::make_shared<std::deque<std::string>>();
  app::LogHelper::SetSink([lines](core::LogLevel, std::string_view line) {
    // Copies the text, since the view need not stay valid after the sink returns.
    lines->emplace_back(line);
    // One line comes in per call, so dropping one is enough to hold the limit: the 201st line
    // pushes out the oldest.
    if (lines->size() > kKeptLogLines) lines->pop_front();
  });
  // Converts the lines afresh each time the state is read, oldest first.
  driver.AddStateSection("debugLog", [lines] { return Json(*lines); });
}

}  // namespace tilvane::driver
