// A news-tab post with its button and comments.
#pragma once
#include <string>
#include <vector>

#include "app/config/CharacterType.h"
#include "app/config/LocalizedFields.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Describes a post as nested records: PostConfig holds the level and like numbers, a button and a
// PostMainConfig, which joins one main comment with a list of side comments. Button titles,
// character names and comment texts each come as a plain string and as a LocalizationEntry; both
// are read, and the choice between them is left to the code that shows the post.
struct PostButtonConfig {
  std::string postButtonTitle;
  LocalizationEntry postLocalizedButtonTitle;
  std::string postButtonImage;
};

TILVANE_JSON_RECORD(PostButtonConfig) {
  f("postButtonTitle", r.postButtonTitle);
  f("postLocalizedButtonTitle", r.postLocalizedButtonTitle);
  f("postButtonImage", r.postButtonImage);
}

// Main and side comments share this type. No field is checked here, so empty strings and a
// character of None are accepted.
struct CommentConfig {
  CharacterType character = CharacterType::None;
  std::string optionalSprite;
  std::string characterName;
  LocalizationEntry localizedCharacterName;
  std::string commentText;
  LocalizationEntry localizedCommentText;
};

TILVANE_JSON_RECORD(CommentConfig) {
  f("character", r.character);
  f("optionalSprite", r.optionalSprite);
  f("characterName", r.characterName);
  f("localizedCharacterName", r.localizedCharacterName);
  f("commentText", r.commentText);
  f("localizedCommentText", r.localizedCommentText);
}

struct PostMainConfig {
  CommentConfig mainComment;
  std::vector<CommentConfig> sideComments;
};

TILVANE_JSON_RECORD(PostMainConfig) {
  f("mainComment", r.mainComment);
  f("sideComments", r.sideComments);
}

struct PostConfig {
  int minLevel = 0;
  int likesCount = 0;
  PostButtonConfig postButton;
  PostMainConfig mainPost;
  int id = 0;
};

TILVANE_JSON_RECORD(PostConfig) {
  f("minLevel", r.minLevel, json::Check::NonNegative);
  f("likesCount", r.likesCount, json::Check::NonNegative);
  f("postButton", r.postButton);
  f("mainPost", r.mainPost);
  // Read without a check, unlike minLevel and likesCount, so a negative id passes here.
  f("id", r.id);
}

}  // namespace tilvane::app
