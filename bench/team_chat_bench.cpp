// One page of the team chat's history as the chat page shows it, headless: 30 stored messages of the kinds
// members write and the server posts, read into chat records, filtered (the player's own marked, bad words
// starred, join requests placed by time) and made into one row each on the chat page, then cleared.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "app/composition/GameRoot.h"
#include "platform/backend/BackendTypes.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "support/Harness.h"
#include "teams/chat/ChatFilterManager.h"
#include "teams/chat/IChatHistoryNetwork.h"
#include "teams/network/ChatMessageContent.h"
#include "teams/network/requests/LifeDonationNetwork.h"
#include "teams/network/requests/MessageEditNetwork.h"
#include "teams/screens/JoinRequestSpecialMessage.h"
#include "teams/screens/LifeRequestMessage.h"
#include "teams/screens/NewMessageController.h"
#include "teams/screens/SeasonPassRewardMessageController.h"
#include "teams/screens/TeamChatTabController.h"
#include "teams/screens/TeamMemberSpecialMessage.h"
#include "teams/state/TeamBlackBoardEvents.h"

namespace {

using namespace tilvane;

struct PageOfHistory final : teams::IChatHistoryNetwork {
  backend::ChannelMessageList page;
  async::Task<std::optional<backend::ChannelMessageList>> GetHistory(bool) override {
    return async::FromResult(std::optional<backend::ChannelMessageList>(page));
  }
};
// Nothing of the page has run out: no edits are sent.
struct NoEdits final : teams::MessageEditNetwork {};
struct NoDonations final : teams::LifeDonationNetwork {};

backend::ChannelMessageList ThirtyMessages(std::int64_t now) {
  backend::ChannelMessageList list;
  for (int i = 0; i < 30; ++i) {
    teams::ChatMessage m;
    m.messageType = i % 10 == 3   ? teams::MessageType::Joined
                    : i % 10 == 7 ? teams::MessageType::LifeDonateRequest
                                  : teams::MessageType::Normal;
    m.displayName = "member " + std::to_string(i % 6);
    m.avatarUrl = std::to_string(i % 9);
    m.mainMessage = "see you at level " + std::to_string(100 + i) + ", the garden looks lovely today";
    m.reportedList = std::vector<std::string>{};
    m.createdTime = now - 60 * (30 - i);
    if (m.messageType == teams::MessageType::LifeDonateRequest) {
      m.userNames = std::vector<std::string>{"a", "b"};
      m.expirationDate = now + 3600;
    }
    backend::ChannelMessage message;
    message.ChannelId = "3.team..";
    message.MessageId = "m" + std::to_string(i);
    message.SenderId = "user" + std::to_string(i % 6);
    message.Username = "member" + std::to_string(i % 6);
    message.Content = teams::ToChatContent(m);
    list.Messages.insert(list.Messages.begin(), message);  // newest first, as the backend lists them
  }
  return list;
}

void TeamChatHistoryPage(benchmark::State& state) {
  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
  app::GameRoot::RegisterTemplates();
  root.Start();
  di::DiContainer container(&root.Container());
  PageOfHistory history;
  history.page = ThirtyMessages(core::Clock::Current().UnixSeconds());
  NoEdits edits;
  NoDonations donations;
  container.Bind<teams::IChatHistoryNetwork>().FromInstance(static_cast<teams::IChatHistoryNetwork&>(history));
  container.Bind<teams::MessageEditNetwork>().FromInstance(static_cast<teams::MessageEditNetwork&>(edits));
  container.Bind<teams::LifeDonationNetwork>().FromInstance(static_cast<teams::LifeDonationNetwork&>(donations));
  container.Bind<teams::ChatFilterManager>().AsSingle();
  container.Bind<teams::TeamBlackBoardEvents>().AsSingle();
  teams::NewMessageController::RegisterTemplate("Bench/NormalMessage");
  teams::TeamMemberSpecialMessage::RegisterTemplate("Bench/TeamMemberSpecialMessage");
  teams::LifeRequestMessage::RegisterTemplate("Bench/LifeRequestMessage");
  container.BindFactory<teams::NewMessageController::Factory>().FromComponentInNewTemplate("Bench/NormalMessage");
  container.BindFactory<teams::TeamMemberSpecialMessage::Factory>().FromComponentInNewTemplate(
      "Bench/TeamMemberSpecialMessage");
  container.BindFactory<teams::LifeRequestMessage::Factory>().FromComponentInNewTemplate("Bench/LifeRequestMessage");

  engine::GameObject& holder = harness.Engine().CreateGameObject("ChatPage");
  auto& page = holder.AddComponent<teams::TeamChatTabController>();
  page.BuildPage(holder);
  container.Inject(page);
  auto& filter = container.Resolve<teams::ChatFilterManager>();
  std::size_t rows = 0;
  for (auto _ : state) {
    auto read = filter.GetChatHistory(true);
    while (!read.IsCompleted()) harness.Frame(0.0f);
    for (const teams::ChatMessage& record : read.Result()) rows += page.CreateNewMessage(record, false, false);
    harness.Frame(0.0f);
    page.ClearMessages();
    harness.Frame(0.0f);
  }
  if (rows != 30 * static_cast<std::size_t>(state.iterations())) state.SkipWithError("a row was not made");
  engine::Destroy(holder);
  harness.Frame(0.0f);
}
BENCHMARK(TeamChatHistoryPage)->Unit(benchmark::kMillisecond);

}  // namespace
