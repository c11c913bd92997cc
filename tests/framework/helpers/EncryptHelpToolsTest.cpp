/*
 * Checks the scrambling, MD5, AES, Base64 and UTF-8 helpers against fixed vectors and round trips.
 * The AES tests lean on the Base64 pair: AES_Encrypt returns Base64 text, so they decode it with
 * FromBase64 to look at the cipher bytes and re-encode cut pieces with ToBase64 to build damaged
 * input. Failure is expected as an empty string or false, never as an exception. Where a log entry
 * matters, a LogCapture has to be alive before the call that writes it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Log.h"
#include "framework/startup/EncodingSetting.h"
#include "framework/helpers/EncryptHelpTools.h"

namespace Vantor {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Takes two digits at a time, so "8e73" gives the bytes 0x8E and 0x73. The input must be hex
// digits in pairs: std::stoi throws when a piece does not start with a digit it can read, and an
// odd count would turn the last digit into a byte of its own.
std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string ToHex(const std::vector<uint8_t>& bytes) {
    static const char* kHex = "0123456789abcdef";
    std::string s;
    for (uint8_t b : bytes) {
        // The high four bits come first, so 0xBD becomes 'b' (11) and then 'd' (13).
        s += kHex[b >> 4];
        s += kHex[b & 15];
    }
    return s;
}

TEST(Scrambling, KnownBytesAndRoundTrip) {
    const int key = EncryptHelpTools::GetKey();
    // A key of 0 would leave the data unchanged under XOR, and a key of 0x80 or more would push
    // ASCII out of the 7-bit range that the next test relies on.
    EXPECT_GT(key, 0);
    EXPECT_LT(key, 0x80);
    EXPECT_EQ(EncryptHelpTools::GetSimpleEncyptStr("AB", 0x17), "VU");   // 0x41^0x17, 0x42^0x17
    std::vector<uint8_t> bytes{0x00, 0x7F, 0x80, 0xFF};
    // The vector is changed in place. XOR with 0xFF flips each bit, so 0x7F becomes 0x80 and 0x00
    // becomes 0xFF.
    EncryptHelpTools::SimpleEncypt(bytes, 0x1FF);   // low 8 bits only
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFF, 0x80, 0x7F, 0x00}));

    // Any byte string comes back, also when the scrambled bytes are not valid UTF-8.
    std::string all;
    // All 256 values go in, starting with NUL, so a helper that stopped at a zero byte would lose
    // the rest.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    all += "[{\"Name\":\"金币\"}]";
    std::string once = EncryptHelpTools::GetSimpleEncyptStr(all, key);
    EXPECT_NE(once, all);
    // XOR with the same key undoes itself, which is why one function serves both directions.
    EXPECT_EQ(EncryptHelpTools::GetSimpleEncyptStr(once, key), all);
}

TEST(Scrambling, AsciiStaysAsciiAndJsonNeverTurnsToNul) {
    const int key = EncryptHelpTools::GetKey();
    for (int b = 0; b < 0x80; ++b) {
        std::string s = EncryptHelpTools::GetSimpleEncyptStr(std::string(1, static_cast<char>(b)), key);
        EXPECT_LT(static_cast<unsigned char>(s[0]), 0x80);
        // A byte turns to NUL only when it equals the key. This check therefore confines the key
        // to control characters other than tab, line feed and carriage return.
        bool jsonByte = b >= 0x20 || b == '\n' || b == '\r' || b == '\t';
        if (jsonByte) {
            EXPECT_NE(s[0], '\0') << b;
        }
    }
}

TEST(Md5, KnownVectors) {
    EXPECT_EQ(EncryptHelpTools::GetMD5HashFromString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(EncryptHelpTools::GetMD5HashFromString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(EncryptHelpTools::GetMD5ByByte({'a', 'b', 'c'}), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Md5, FileAndMissingFile) {
    // The process id keeps test processes that run at the same time from sharing one file.
    auto path = std::filesystem::temp_directory_path() / ("md5_" + std::to_string(::getpid()) + ".bin");
    { std::ofstream(path, std::ios::binary) << "abc"; }
    // The writing stream was a temporary, so the file is already flushed and closed when it is
    // hashed.
    EXPECT_EQ(EncryptHelpTools::GetMD5ByFile(path.string()), "900150983cd24fb0d6963f7d28e17f72");
    std::filesystem::remove(path);
    LogCapture log;
    EXPECT_EQ(EncryptHelpTools::GetMD5ByFile(path.string()), "");
    EXPECT_TRUE(log.Contains("想要获取的MD5文件不存在！"));
}

// NIST SP 800-38A, F.1.3 ECB-AES192, first block.
TEST(Aes, NistVectorAndPadding) {
    const std::string key = FromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    std::string base64 = EncryptHelpTools::AES_Encrypt(plain, key);
    std::vector<uint8_t> cipher;
    ASSERT_TRUE(EncryptHelpTools::FromBase64(base64, cipher));
    ASSERT_EQ(cipher.size(), 32u);   // a whole block of PKCS#7 padding follows
    // ECB encrypts each block on its own, so the first 16 bytes match the vector whatever the
    // padding block holds.
    EXPECT_EQ(ToHex(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 16)), "bd334f1d6e45f25ff712a214571fa5cc");
    EXPECT_EQ(EncryptHelpTools::AES_Decrypt(base64, key), plain);
}

TEST(Aes, TextRoundTripUsesFirst24KeyBytes) {
    // Exactly 24 characters, the key size of AES-192. Longer keys below must behave as if they
    // were cut to this length.
    const std::string key = "0123456789abcdefghijklmn";
    const std::string text = "{\"maxSDKey\":\"k\",\"名字\":\"金币\"}";
    std::string enc = EncryptHelpTools::AES_Encrypt(text, key);
    EXPECT_EQ(enc.size() % 4, 0u);
    EXPECT_EQ(enc.find('\n'), std::string::npos);
    EXPECT_EQ(EncryptHelpTools::AES_Decrypt(enc, key), text);
    // Equal output needs two things: the characters after the 24th are ignored, and encryption
    // adds nothing random such as an initialization vector.
    EXPECT_EQ(EncryptHelpTools::AES_Encrypt(text, key + "tail"), enc);
    EXPECT_EQ(EncryptHelpTools::AES_Decrypt(enc, key + "other"), text);
    // Line breaks in the stored text are skipped, as the runtime's Base64 reader does.
    std::string wrapped = enc.substr(0, 8) + "\r\n" + enc.substr(8);
    EXPECT_EQ(EncryptHelpTools::AES_Decrypt(wrapped, key), text);
    EXPECT_EQ(EncryptHelpTools::AES_Decrypt(EncryptHelpTools::AES_Encrypt("", key), key), "");
}

struct BadCase {
    const char* name;
    std::string data;
    std::string key;
};

TEST(Aes, BadInputsGiveEmptyAndLogWithoutTheKey) {
    const std::string key = "secret-pass-phrase-24-by";
    ASSERT_EQ(key.size(), 24u);
    // One block whose plain text ends in 0x00: not valid PKCS#7 once the padding block is cut off.
    std::string enc = EncryptHelpTools::AES_Encrypt(std::string(15, 'x') + std::string(1, '\0'), key);
    std::vector<uint8_t> cipher;
    ASSERT_TRUE(EncryptHelpTools::FromBase64(enc, cipher));
    std::string badPadding = EncryptHelpTools::ToBase64(cipher.data(), 16);
    std::string goodText = EncryptHelpTools::AES_Encrypt("hello", key);
    // Each row breaks one rule: 23 key characters are one short, "abc" is no full group of four,
    // '!' is outside the alphabet, "ab=dabcd" has its '=' before the end, and 10 cipher bytes are
    // not a multiple of 16.
    const BadCase cases[] = {
        {"short key", goodText, key.substr(0, 23)},
        {"not base64", "abc", key},
        {"foreign character", "ab!d", key},
        {"padding in the middle", "ab=dabcd", key},
        {"not whole blocks", EncryptHelpTools::ToBase64(cipher.data(), 10), key},
        {"bad padding", badPadding, key},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that the count of one error belongs to this case alone.
        LogCapture log;
        EXPECT_EQ(EncryptHelpTools::AES_Decrypt(c.data, c.key), "") << c.name;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u) << c.name;
        // Looking for the first 12 characters also catches a message that shows only the start of
        // the key. The shortened key begins with them too.
        EXPECT_FALSE(log.Contains(key.substr(0, 12))) << c.name;
    }
    LogCapture log;
    EXPECT_EQ(EncryptHelpTools::AES_Encrypt("hello", "short"), "");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
    // The closing quote belongs to the searched text, so a message that merely uses the word
    // "short" passes while a quoted key does not.
    EXPECT_FALSE(log.Contains("short\""));
}

TEST(Base64, MatchesTheRuntimesForm) {
    const uint8_t bytes[] = {'f', 'o', 'o', 'b', 'a', 'r'};
    const char* expected[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    for (size_t n = 0; n <= 6; ++n) {
        // Lengths 0 to 6 pass twice through the three remainders: one left-over byte ends in "==",
        // two end in "=", and none needs padding.
        EXPECT_EQ(EncryptHelpTools::ToBase64(bytes, n), expected[n]);
        std::vector<uint8_t> back;
        ASSERT_TRUE(EncryptHelpTools::FromBase64(expected[n], back));
        EXPECT_EQ(back, std::vector<uint8_t>(bytes, bytes + n));
    }
    std::vector<uint8_t> out;
    // "Zg=" is an incomplete group, "Z===" leaves one character whose 6 bits cannot fill a byte,
    // and in the last text more data follows the padding.
    EXPECT_FALSE(EncryptHelpTools::FromBase64("Zg=", out));
    EXPECT_FALSE(EncryptHelpTools::FromBase64("Z===", out));
    EXPECT_FALSE(EncryptHelpTools::FromBase64("Zg==Zg==", out));
}

TEST(EncodingSetting, Utf8WithoutByteOrderMark) {
    const auto& enc = EncodingSetting::utf8Encoding;
    EXPECT_TRUE(enc.GetPreamble().empty());
    EXPECT_EQ(enc.GetBytes("金A"), (std::vector<uint8_t>{0xE9, 0x87, 0x91, 0x41}));
    EXPECT_EQ(enc.GetString(enc.GetBytes("金币 ok")), "金币 ok");
    // Malformed input decodes with U+FFFD, as the runtime's decoder does.
    const std::string R = "\xEF\xBF\xBD";
    EXPECT_EQ(enc.GetString(std::vector<uint8_t>{0x41, 0xFF, 0x42}), "A" + R + "B");
    // The two bytes are a correct start of a three-byte character, so together they give one
    // replacement.
    EXPECT_EQ(enc.GetString(std::vector<uint8_t>{0xE9, 0x87}), R);              // cut short
    // 0xC0 can never start a character and 0x80 is then a stray continuation byte, so each is
    // replaced separately.
    EXPECT_EQ(enc.GetString(std::vector<uint8_t>{0xC0, 0x80}), R + R);          // overlong
    // After 0xED only 0x80 to 0x9F may follow. 0xA0 therefore ends the sequence at once, and all
    // three bytes are replaced one by one.
    EXPECT_EQ(enc.GetString(std::vector<uint8_t>{0xED, 0xA0, 0x80}), R + R + R);   // surrogate
    EXPECT_EQ(enc.GetString(std::vector<uint8_t>{0xF0, 0x9F, 0x98, 0x80}), "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace Vantor
