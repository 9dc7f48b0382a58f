// The payload of a direct message as it is written and read, and the pairing of a channel's messages with
// their payloads.
#include <gtest/gtest.h>

#include "social/ChatMessageManager.h"
#include "social/DirectChatMessageContent.h"

namespace tilvane::social {
namespace {

// The text is compared exactly, so key order, spacing and escapes all count. A payload without
// content is written with an empty string, which is why the read-back treats absent and empty
// content as equal.
TEST(DirectMessagesTest, PayloadsAreWrittenTypeThenContentAndReadBack) {
  struct Case {
    DirectChatMessageContent payload;
    const char* text;
  };
  const Case cases[] = {
      {{DirectMessageType::GroupInvitation, "Owls \"A\"\n"}, R"({"type":2,"content":"Owls \"A\"\n"})"},
      {{DirectMessageType::HeartRequest, std::nullopt}, R"({"type":7,"content":""})"},
      {{DirectMessageType::SendHeart, "m-17"}, R"({"type":5,"content":"m-17"})"},
      {{}, R"({"type":0,"content":""})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.payload.ToJson(), c.text);
    const auto read = DirectChatMessageContent::FromJson(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->type, c.payload.type) << c.text;
    EXPECT_EQ(read->content.value_or(""), c.payload.content.value_or("")) << c.text;
  }
}

// Both fields are checked for type: a quoted or fractional kind fails, and so does numeric
// content. 4294967298 is 2^32 + 2, which would pass for kind 2 if it were cut to 32 bits. The last
// text lacks its closing brace.
TEST(DirectMessagesTest, PayloadsThatDoNotParseGiveNothing) {
  for (const char* text : {"", "not json", "[2]", R"({"type":"2"})", R"({"type":2.5})", R"({"type":2,"content":5})",
                           R"({"type":4294967298})", "{\"type\":2,\"content\":\"x\""})
    EXPECT_FALSE(DirectChatMessageContent::FromJson(text)) << text;
  // A kind without a name here keeps its number, and the extra key is ignored, so neither makes
  // the payload unreadable.
  const auto unknownKind = DirectChatMessageContent::FromJson(R"({"type":42,"content":"x","extra":1})");
  ASSERT_TRUE(unknownKind);
  EXPECT_EQ(static_cast<int>(unknownKind->type), 42);
  // A null content is accepted and reads as absent, unlike content of a wrong type.
  const auto noContent = DirectChatMessageContent::FromJson(R"({"type":1,"content":null})");
  ASSERT_TRUE(noContent);
  EXPECT_FALSE(noContent->content);
}

// The result keeps one entry per message, in order. An unreadable payload becomes kind None and
// still carries its message, so callers can match entries to the list by position.
TEST(DirectMessagesTest, OneBadMessageOfAChannelIsIgnoredAndTheRestIsRead) {
  ChatMessageManager chat;
  backend::ChannelMessageList list;
  const auto message = [](std::string id, std::string sender, std::string content) {
    backend::ChannelMessage m;
    m.MessageId = std::move(id);
    m.SenderId = std::move(sender);
    m.Content = std::move(content);
    return m;
  };
  // The second message is not JSON, the third has an unknown kind, and the fourth leaves content
  // out altogether, which is still readable.
  list.Messages = {message("1", "me", R"({"type":2,"content":"Owls"})"), message("2", "you", "not json"),
                   message("3", "you", R"({"type":42,"content":""})"), message("4", "ME", R"({"type":7})")};
  const auto pairs = chat.GetApiChannelMessageAndDeserializedContents(list);
  ASSERT_EQ(pairs.size(), 4u);
  EXPECT_EQ(pairs[0].deserializedContent.type, DirectMessageType::GroupInvitation);
  EXPECT_EQ(pairs[0].deserializedContent.content, "Owls");
  EXPECT_EQ(pairs[1].deserializedContent.type, DirectMessageType::None);
  EXPECT_EQ(pairs[1].channelMessage->MessageId, "2");
  EXPECT_EQ(static_cast<int>(pairs[2].deserializedContent.type), 42);
  EXPECT_EQ(pairs[3].deserializedContent.type, DirectMessageType::HeartRequest);
  const auto copy = pairs[0];
  // The pointers are compared, not the contents, so a copy that duplicated the message would fail.
  EXPECT_EQ(copy.channelMessage.get(), pairs[0].channelMessage.get()) << "copies share the message";
}

}  // namespace
}  // namespace tilvane::social
