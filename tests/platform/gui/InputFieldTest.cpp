#include "GuiFixture.h"
#include "platform/gui/InputField.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/Text.h"
#include "platform/text/Utf8.h"

namespace tilvane::gui {
namespace {

class InputFieldTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    RectTransform& rt = MakeRect("NameField", Root(), {0, 300}, {600, 100});
    rt.gameObject().AddComponent<Image>();
    field = &rt.gameObject().AddComponent<InputField>();
    label = &MakeRect("Text", rt.transform(), {}, {580, 90}).gameObject().AddComponent<Text>();
    label->raycastTarget = false;
    field->textComponent = label;
    field->onValueChanged.Add([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Add([this](const std::string& s) { ended.push_back(s); });
  }
  InputField* field = nullptr;
  Text* label = nullptr;
  std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, SettingTheSameTextFromCodeRaisesNoChange) {
  field->SetText("Dara");
  field->SetText("Dara");
  EXPECT_EQ(changes, (std::vector<std::string>{"Dara"}));
  field->SetTextWithoutNotify("Sara");
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(field->GetText(), "Sara");

  // Text that the limit cuts down to what is already there is the same text.
  field->characterLimit = 4;
  field->SetText("Saraband");
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(field->GetText(), "Sara");
}

TEST_F(InputFieldTest, TheLimitCountsCharactersNotBytes) {
  field->characterLimit = 5;
  field->ReceiveText("سلام دنیا");  // Persian letters are two bytes each
  EXPECT_EQ(field->GetText(), "سلام ");
  field->ReceiveText("!");
  EXPECT_EQ(field->GetText(), "سلام ");
  EXPECT_EQ(changes.size(), 1u);  // the refused character changed nothing
  field->ProcessKey(engine::KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "سلام");
  EXPECT_EQ(label->GetText(), "سلام");
}

TEST_F(InputFieldTest, ContentTypesKeepOnlyWhatTheyAllow) {
  struct Case {
    InputField::ContentType type;
    const char* typed;
    const char* kept;
  };
  using T = InputField::ContentType;
  const Case cases[] = {
      {T::Standard, "a\tb\nc\x7f" "d", "abcd"},  // control characters never enter a single-line field
      {T::IntegerNumber, "-12-3a4", "-1234"},
      {T::DecimalNumber, "3.1.4x", "3.14"},
      {T::Alphanumeric, "ab_c 9!", "abc9"},
      {T::EmailAddress, "@me..x@y.com", "me.x@y.com"},
      {T::Password, "p4ss word", "p4ss word"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    field->SetTextWithoutNotify("");
    field->contentType = c.type;
    field->ReceiveText(c.typed);
    EXPECT_EQ(field->GetText(), c.kept);
  }
  // A password shows one mark per character, never the text.
  EXPECT_EQ(label->GetText(), "*********");
}

TEST_F(InputFieldTest, PlayerTextIsShownAsPlainTextAndBrokenUtf8IsMended) {
  field->ReceiveText("<color=red>Boss</color>");
  EXPECT_TRUE(label->IsPlainText());
  EXPECT_EQ(label->GetParsedText(), "<color=red>Boss</color>");
  field->SetText("ab\xC3");  // cut in the middle of a character
  EXPECT_TRUE(text::Utf8::IsValid(field->GetText()));
}

TEST_F(InputFieldTest, FocusFollowsPressesAndEndingTheEditReportsTheText) {
  auto& es = *EventSystem::Current();
  es.ReceiveText("lost");  // nothing has focus yet
  EXPECT_EQ(field->GetText(), "");

  EXPECT_EQ(Click(field->gameObject()), ClickResult::Clicked);
  EXPECT_TRUE(field->IsFocused());
  es.ReceiveText("Kian");
  EXPECT_EQ(field->GetText(), "Kian");

  // Return ends the edit through the engine's key input.
  harness.Engine().Input().QueueKey(engine::KeyCode::Return, true);
  harness.RunFrames(1);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Kian"}));

  // Pressing somewhere else also ends it.
  Click(field->gameObject());
  Button& other = MakeButton("Other", Root(), {0, -300});
  EXPECT_EQ(Click(other.gameObject()), ClickResult::Clicked);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended.size(), 2u);
  es.ReceiveText("x");
  EXPECT_EQ(field->GetText(), "Kian");

  // A field that is not interactable takes no text.
  field->interactable = false;
  field->ReceiveText("x");
  EXPECT_EQ(field->GetText(), "Kian");
}

}  // namespace
}  // namespace tilvane::gui
