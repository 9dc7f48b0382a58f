#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Des.h"
#include "platform/crypto/Hash.h"
#include "platform/crypto/SecureRandom.h"

namespace tilvane::crypto {
namespace {

Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(HashTest, KnownDigestsOfAbc) {
  EXPECT_EQ(Hash::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Hash::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Hash::Md5("abc"), FromHex("900150983cd24fb0d6963f7d28e17f72"));
  EXPECT_EQ(Hash::Sha256(ToBytes("abc")).size(), 32u);
  EXPECT_EQ(Hash::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(HashTest, DigestsOneAfterAnotherEachGiveTheirOwnValue) {
  // Digests of either kind, long and short, one after another on one thread: nothing of one carries into the next.
  const std::string million(1000000, 'a');
  struct Case {
    bool md5;
    std::string_view text;
    const char* hex;
  };
  const Case cases[] = {
      {true, "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {false, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {true, million, "7707d6ae4e027c70eea2a935c2296f21"},
      {true, "", "d41d8cd98f00b204e9800998ecf8427e"},
      {false, million, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      {false, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {true, "abc", "900150983cd24fb0d6963f7d28e17f72"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    EXPECT_EQ(c.md5 ? Hash::Md5Hex(c.text) : Hash::Sha256Hex(c.text), c.hex);
  }
}

TEST(Base64Test, AllByteValuesRoundTrip) {
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  // Every tail length: no padding, one '=' and two.
  for (std::size_t size : {256u, 255u, 254u, 0u}) {
    const ByteView part(all.data(), size);
    const std::string text = Base64::Encode(part);
    EXPECT_EQ(text.size(), (size + 2) / 3 * 4);
    const auto back = Base64::Decode(text);
    ASSERT_TRUE(back.has_value()) << size;
    EXPECT_EQ(*back, Bytes(part.begin(), part.end()));
  }
  EXPECT_EQ(Base64::Encode("f"), "Zg==");
  EXPECT_EQ(Base64::Encode("fo"), "Zm8=");
  EXPECT_EQ(Base64::Encode("foo"), "Zm9v");
  EXPECT_EQ(Base64::Encode(Bytes{0xFB, 0xFF}), "+/8=");
  // Line-wrapped input and a trailing newline are read.
  EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy\n"), ToBytes("foobar"));
}

TEST(Base64Test, BadInputIsRejectedWithAReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"Zm9v!", "character 0x21 at position 4"},
      {"Zm9", "not a multiple of 4"},
      {"Z===", "more than two padding"},
      {"Zg==Zg==", "data after padding"},
      {"Zm-v", "character 0x2D"},
      {"not_b64!", "character 0x5F at position 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(Base64::Decode(c.text, &error).has_value());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  EXPECT_FALSE(Base64::Decode("Zm9v!").has_value());  // no error sink needed
}

TEST(DesTest, EcbWithPkcs7MatchesOpenSslCommandLine) {
  // Vectors from `openssl enc -des-ecb -provider legacy -provider default -K <key> -nosalt`.
  struct Case {
    std::string key;
    std::string plain;
    std::string cipherHex;
  };
  const std::vector<Case> cases = {
      // The classic FIPS 81 text is three whole blocks, so PKCS#7 adds a fourth block of eights.
      {"0123456789abcdef", "Now is the time for all ",
       "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53086f9a1d74c94d4e"},
      {"0123456789abcdef", "abc", "6014de7f6e0247a2"},
      {"0123456789abcdef", "", "086f9a1d74c94d4e"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain);
    const Bytes key = FromHex(c.key);
    std::string error;
    const auto encrypted = Des::EncryptEcb(key, AsBytes(c.plain), &error);
    ASSERT_TRUE(encrypted.has_value()) << error;
    EXPECT_EQ(ToHex(*encrypted), c.cipherHex);
    const auto decrypted = Des::DecryptEcb(key, *encrypted, &error);
    ASSERT_TRUE(decrypted.has_value()) << error;
    EXPECT_EQ(ToString(*decrypted), c.plain);
  }
}

TEST(DesTest, StoredTextFormatOfUtf8UnderATextKey) {
  // How stored files hold text: Base64 of DES-ECB of the UTF-8 bytes, under an eight-character key.
  const std::string key = "keypart1";  // a test key, not one the game uses
  const std::string plain = "سلام {\"level\":12}";
  const auto encrypted = Des::EncryptEcb(AsBytes(key), AsBytes(plain));
  ASSERT_TRUE(encrypted.has_value());
  EXPECT_EQ(Base64::Encode(*encrypted), "HGgbRvtWjyZkuRjkU/B1w5Oga2PWWt1K");
  // The empty text is one padding block: twelve Base64 characters.
  EXPECT_EQ(Base64::Encode(*Des::EncryptEcb(AsBytes(key), AsBytes(""))), "GKon58FpbYQ=");
}

TEST(DesTest, EachCallGivesWhatItWouldAloneWhateverCameBefore) {
  // Calls one after another, under changing keys and directions and after failures, each give the output of a
  // call on its own: nothing of an earlier key, direction or half-read message carries over.
  const Bytes key = FromHex("0123456789abcdef");
  const std::string textKey = "keypart1";
  const Bytes fips = FromHex("3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53086f9a1d74c94d4e");
  Bytes damaged = fips;
  damaged.back() ^= 0x5A;
  struct Step {
    const char* name;
    bool encrypt;
    Bytes key;
    Bytes input;
    std::optional<std::string> outputHex;  // none: the call fails
  };
  const Bytes textKeyBytes(textKey.begin(), textKey.end());
  const std::vector<Step> steps = {
      {"enciphers", true, key, ToBytes("abc"), "6014de7f6e0247a2"},
      {"the same again", true, key, ToBytes("abc"), "6014de7f6e0247a2"},
      {"deciphers under the same key", false, key, fips, ToHex(ToBytes("Now is the time for all "))},
      {"fails on damaged padding", false, key, damaged, std::nullopt},
      {"enciphers after the failure", true, key, ToBytes("Now is the time for all "), ToHex(fips)},
      {"enciphers under another key", true, textKeyBytes, ToBytes(""), ToHex(*Base64::Decode("GKon58FpbYQ="))},
      {"back to the first key", true, key, ToBytes(""), "086f9a1d74c94d4e"},
      {"deciphers under the first key", false, key, FromHex("6014de7f6e0247a2"), ToHex(ToBytes("abc"))},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const auto output = step.encrypt ? Des::EncryptEcb(step.key, step.input) : Des::DecryptEcb(step.key, step.input);
    ASSERT_EQ(output.has_value(), step.outputHex.has_value());
    if (output) {
      EXPECT_EQ(ToHex(*output), *step.outputHex);
    }
  }
}

TEST(DesTest, FailuresAreReportedNotThrown) {
  const std::string key = "keypart1";
  const Bytes good = *Des::EncryptEcb(AsBytes(key), AsBytes("some saved data"));
  Bytes damaged = good;
  damaged.back() ^= 0x5A;
  struct Case {
    const char* name;
    std::string key;
    Bytes cipher;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"wrong key", "keypart2", good, "bad padding"},
      {"damaged last block", key, damaged, "bad padding"},
      {"short key", "key", good, "must be 8 bytes, not 3"},
      {"cut cipher text", key, Bytes(good.begin(), good.end() - 3), "whole number of 8-byte blocks"},
      {"empty cipher text", key, Bytes{}, "whole number of 8-byte blocks"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto plain = Des::DecryptEcb(AsBytes(c.key), c.cipher, &error);
    // A wrong key can, rarely, still end in valid padding; then the text must differ.
    if (plain.has_value()) {
      EXPECT_NE(ToString(*plain), "some saved data");
      continue;
    }
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(Des::EncryptEcb(AsBytes("123456789"), AsBytes("x"), &error).has_value());
  EXPECT_NE(error.find("not 9"), std::string::npos);
}

TEST(DesDeathTest, MissingLegacyProviderGivesAClearError) {
  // A fresh process, so the provider is loaded for the first time with modules pointed nowhere.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("OPENSSL_MODULES", "/nonexistent-openssl-modules", 1);
        std::string error;
        const bool failed = !Des::EncryptEcb(AsBytes("keypart1"), AsBytes("x"), &error).has_value();
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(failed && !Des::IsAvailable() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "legacy provider could not be loaded");
}

TEST(SecureRandomTest, BytesAndRangeAreUniformEnough) {
  const Bytes a = SecureRandom::RandomBytes(32);
  const Bytes b = SecureRandom::RandomBytes(32);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(SecureRandom::RandomBytes(0).empty());

  std::array<int, 5> seen{};
  for (int i = 0; i < 5000; ++i) {
    const int v = SecureRandom::Range(100, 105);
    ASSERT_GE(v, 100);
    ASSERT_LT(v, 105);
    ++seen[v - 100];
  }
  for (int count : seen) EXPECT_GT(count, 800);  // 1000 expected for each
  EXPECT_EQ(SecureRandom::Range(7, 7), 7);
  EXPECT_EQ(SecureRandom::Range(7, 3), 7);
  const int wide = SecureRandom::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(SecureRandomTest, AForkedChildDrawsOtherValuesThanItsParent) {
  // Draws are handed out from a store of the generator's bytes: a child made by fork must not repeat the ones
  // its parent hands out next.
  (void)SecureRandom::Range(0, 1 << 30);  // the parent's store holds draws not handed out yet
  constexpr int kDraws = 8;
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::array<int, kDraws> draws{};
    for (int& draw : draws) draw = SecureRandom::Range(0, 1 << 30);
    const bool written = ::write(pipeEnds[1], draws.data(), sizeof draws) == static_cast<ssize_t>(sizeof draws);
    ::_exit(written ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  std::array<int, kDraws> childDraws{};
  ASSERT_EQ(::read(pipeEnds[0], childDraws.data(), sizeof childDraws), static_cast<ssize_t>(sizeof childDraws));
  ::close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::array<int, kDraws> parentDraws{};
  for (int& draw : parentDraws) draw = SecureRandom::Range(0, 1 << 30);
  int same = 0;
  for (int i = 0; i < kDraws; ++i) same += childDraws[i] == parentDraws[i];
  EXPECT_LT(same, 2) << "the child repeated its parent's draws";
}

}  // namespace
}  // namespace tilvane::crypto
