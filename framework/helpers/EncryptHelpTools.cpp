/*
 * Provides a one-byte XOR, MD5 digests as lowercase hex, and AES encryption of text carried as
 * Base64. AES_Encrypt runs the cipher and then ToBase64; AES_Decrypt reverses this with FromBase64
 * before the cipher. Digest and AES failures are logged and give an empty string, which is also
 * the result for an empty plain text, so callers can't tell the two apart by the value. No state
 * is kept between calls.
 */
#include "framework/helpers/EncryptHelpTools.h"

#include <openssl/evp.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/Log.h"

namespace Vantor {
namespace {

constexpr int kKey = 0x17;
constexpr size_t kAesKeyBytes = 24;

std::string Hex(const unsigned char* digest, unsigned int size) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, so the byte 0x3f becomes the text 3f.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

std::string Md5(const void* data, size_t size) {
    // Sized for the largest digest OpenSSL offers; len reports the 16 bytes MD5 fills, which makes
    // 32 hex digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data, size, digest, &len, EVP_md5(), nullptr) != 1) {
        engine::Log::Error("MD5: digest failed");
        return "";
    }
    return Hex(digest, len);
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The cipher of both directions: AES-192-ECB, PKCS#7, key from the first 24 bytes of the key text.
bool RunAes(bool encrypt, const uint8_t* in, size_t inSize, std::string_view key, std::vector<uint8_t>& out) {
    // The smart pointer frees the context on every early return below.
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    // OpenSSL receives no key length and reads 24 bytes from this pointer, so callers must check
    // the size first.
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_192_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1) return false;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // Padding adds 1 to 16 bytes, so the output needs up to one block more than the input: 20
    // bytes encrypt to 32, and 32 to 48.
    out.resize(inSize + 16);
    int n1 = 0, n2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, in, static_cast<int>(inSize)) != 1) return false;
    // Writes the last block behind the n1 bytes already produced. When decrypting, this is the
    // call that fails if the padding doesn't check out.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) return false;
    out.resize(static_cast<size_t>(n1 + n2));
    return true;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

int EncryptHelpTools::GetKey() { return kKey; }

// XOR undoes itself, so a second call with the same key restores the data. Only the low byte of
// Key counts: 0x105 acts like 0x05.
void EncryptHelpTools::SimpleEncypt(std::vector<uint8_t>& refData, int Key) {
    const uint8_t k = static_cast<uint8_t>(Key & 0xFF);
    for (auto& b : refData) b ^= k;
}

// The result can contain zero bytes, so it must be handled by its size and not as a C string.
std::string EncryptHelpTools::GetSimpleEncyptStr(std::string_view contens, int Key) {
    std::string out(contens);
    const char k = static_cast<char>(Key & 0xFF);
    for (auto& c : out) c ^= k;
    return out;
}

std::string EncryptHelpTools::GetMD5ByByte(const std::vector<uint8_t>& bytes) { return Md5(bytes.data(), bytes.size()); }

std::string EncryptHelpTools::GetMD5HashFromString(std::string_view contens) { return Md5(contens.data(), contens.size()); }

std::string EncryptHelpTools::GetMD5ByFile(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        engine::Log::Error("想要获取的MD5文件不存在！");
        return "";
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        engine::Log::Error("想要获取的MD5文件不存在！");
        return "";
    }
    return Md5(bytes.data(), bytes.size());
}

std::string EncryptHelpTools::AES_Encrypt(std::string_view data, std::string_view key) {
    if (key.size() < kAesKeyBytes) {
        engine::Log::Error("AES_Encrypt: the key must be at least 24 bytes");
        return "";
    }
    std::vector<uint8_t> cipher;
    if (!RunAes(true, reinterpret_cast<const uint8_t*>(data.data()), data.size(), key.substr(0, kAesKeyBytes), cipher)) {
        engine::Log::Error("AES_Encrypt: encryption failed");
        return "";
    }
    return ToBase64(cipher.data(), cipher.size());
}

std::string EncryptHelpTools::AES_Decrypt(std::string_view data, std::string_view key) {
    // Empty input returns before the key check and logs nothing.
    if (data.empty()) return "";
    if (key.size() < kAesKeyBytes) {
        engine::Log::Error("AES_Decrypt: the key must be at least 24 bytes");
        return "";
    }
    std::vector<uint8_t> cipher;
    if (!FromBase64(data, cipher)) {
        engine::Log::Error("AES_Decrypt: the text is not valid Base64");
        return "";
    }
    // Padded cipher text has at least one 16-byte block and no partial ones, so other sizes are
    // rejected before the cipher runs.
    if (cipher.empty() || cipher.size() % 16 != 0) {
        engine::Log::Error("AES_Decrypt: the cipher text is not a whole number of blocks");
        return "";
    }
    std::vector<uint8_t> plain;
    if (!RunAes(false, cipher.data(), cipher.size(), key.substr(0, kAesKeyBytes), plain)) {
        engine::Log::Error("AES_Decrypt: bad padding (wrong key or damaged text)");
        return "";
    }
    return std::string(plain.begin(), plain.end());
}

std::string EncryptHelpTools::ToBase64(const uint8_t* data, size_t size) {
    // Four characters per started group of three bytes, plus one for the terminating zero that
    // EVP_EncodeBlock writes: 5 bytes need 8 + 1. The resize below drops that extra byte.
    std::string out(4 * ((size + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

// Decodes strictly apart from whitespace, which is skipped. On false, out may already hold the
// groups decoded so far, so it should be ignored.
bool EncryptHelpTools::FromBase64(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        clean += c;
    }
    if (clean.size() % 4 != 0) return false;
    size_t pad = 0;
    if (!clean.empty() && clean.back() == '=') ++pad;
    if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++pad;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        bool last = i + 4 == clean.size();
        uint32_t v = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = clean[i + j];
            int d;
            // An equals sign counts as padding only at the very end. In ab=c, pad is 1 and the
            // sign stands at position 2, below 4 - 1, so the text is refused.
            if (c == '=' && last && j >= 4 - pad) {
                d = 0;
            } else {
                d = Base64Value(c);
                if (d < 0) return false;   // foreign character or '=' in the middle
            }
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        // The four 6-bit values form 24 bits, and padding decides how many of the three bytes are
        // real: TWE= gives the two bytes of Ma, and TQ== gives just M.
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (!(last && pad == 2)) out.push_back(static_cast<uint8_t>(v >> 8));
        if (!(last && pad >= 1)) out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

}  // namespace Vantor
