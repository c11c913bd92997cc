#pragma once
// Scrambling, digests and the AES cipher shared by the table loader, the resource manager,
// the service-parameter loader and the debug console.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class EncryptHelpTools {
public:
    // The one-byte scrambling key; also the byte offset of the asset-bundle files. Below 0x80,
    // so scrambled ASCII stays ASCII, and a control code JSON never holds, so no byte turns to NUL.
    static int GetKey();

    // XORs every byte in place with the low 8 bits of Key.
    static void SimpleEncypt(std::vector<uint8_t>& refData, int Key);
    // The scrambling applied to the text's bytes. It works on bytes rather than decoding the
    // result as UTF-8, so applying it twice always gives the text back.
    static std::string GetSimpleEncyptStr(std::string_view contens, int Key);

    // 32 lower-case hexadecimal digits.
    static std::string GetMD5ByByte(const std::vector<uint8_t>& bytes);
    static std::string GetMD5HashFromString(std::string_view contens);
    // A missing or unreadable file logs "想要获取的MD5文件不存在！" and gives "".
    static std::string GetMD5ByFile(const std::string& filePath);

    // AES-192-ECB with PKCS#7 padding; the key is the first 24 bytes of the key text.
    // Encrypt returns Base64 text; Decrypt takes Base64 text and returns the plain text.
    // A key shorter than 24 bytes, bad Base64 or bad padding log an error and give "";
    // the key is never logged. Decrypting "" gives "" without a log.
    static std::string AES_Encrypt(std::string_view data, std::string_view key);
    static std::string AES_Decrypt(std::string_view data, std::string_view key);

    // Base64 as the runtime's Convert writes and reads it (no line breaks; reading skips
    // white space and insists on correct padding). Decode returns false on malformed text.
    static std::string ToBase64(const uint8_t* data, size_t size);
    static bool FromBase64(std::string_view text, std::vector<uint8_t>& out);
};

}  // namespace Vantor
