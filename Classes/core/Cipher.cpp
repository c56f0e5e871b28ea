/*
 * Turns bytes into lines of base64 text and back, with an RC4 pass before encoding and after
 * decoding. Encryption enciphers a copy of the text and encodes the result; decryption cuts the
 * text to length, decodes it and runs the same RC4 pass, which undoes itself. Each of these calls
 * starts a fresh keystream, while a direct caller of `rc4` holds the state and must run
 * `prepare_key` on it first.
 */
#include "Cipher.h"

#include <numeric>
#include <utility>

#include "CipherKeys.h"
#include "engine/base/Log.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
// 54 bytes are 18 whole groups of three, so only the last line can end in padding.
constexpr std::size_t kBytesPerLine = 54;
constexpr int kOutsideAlphabet = -1;

// Built from the alphabet at compile time, so that encoding and decoding agree. Padding maps to 0
// and not to `kOutsideAlphabet`, or the decoder would drop it and the count of four would fail.
constexpr auto kSextets = [] {
    std::array<int, 256> sextets{};
    sextets.fill(kOutsideAlphabet);
    for (int value = 0; unsigned char character : kAlphabet) sextets[character] = value++;
    sextets[kPadding] = 0;
    return sextets;
}();

int sextetOf(unsigned char character) {
    return kSextets[character];
}

/// Appends the four characters that stand for one to three bytes.
void encodeGroup(std::string_view group, std::string& text) {
    std::uint32_t bits = 0;
    // Missing bytes enter as 0, which keeps the shifts below the same for a short group: the
    // single byte "A" makes 0x410000 and comes out as "QQ==".
    for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? std::uint8_t(group[i]) : 0);
    for (std::size_t i = 0; i < 4; ++i)
        text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 63] : kPadding;
}

std::string withKeystream(std::string_view key, std::string bytes) {
    Rc4State state;
    prepare_key(key, state);
    rc4(bytes, state);
    return bytes;
}

}  // namespace

std::string_view saveKey() {
    return kSaveKey;
}

std::string_view tableKey() {
    return kTableKey;
}

std::string base64_encode(std::string_view bytes) {
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
        const std::string_view line = bytes.substr(start, kBytesPerLine);
        for (std::size_t at = 0; at < line.size(); at += 3) encodeGroup(line.substr(at, 3), text);
        text += '\n';
    }
    return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
    std::string digits(text);
    // Removes the line feeds that `base64_encode` writes, so the length is judged on digits and
    // padding alone.
    std::erase_if(digits, [](char character) { return sextetOf(character) == kOutsideAlphabet; });
    if (digits.size() % 4 != 0) return std::nullopt;
    if (digits.empty()) return "";

    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 4) {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 4; ++i) bits = bits << 6 | sextetOf(digits[at + i]);
        for (int shift : {16, 8, 0}) bytes += char(bits >> shift);
    }
    // Padding was decoded as zero bits, so the last group always gave three bytes. "QQ==" loses
    // two of them again and keeps "A".
    const std::size_t padded = digits[digits.size() - 2] == kPadding ? 2 : digits.back() == kPadding ? 1 : 0;
    bytes.resize(bytes.size() - padded);
    return bytes;
}

void prepare_key(std::string_view key, Rc4State& state) {
    state = {};
    auto& permutation = state.permutation;
    std::iota(permutation.begin(), permutation.end(), 0);
    // An empty key leaves the permutation in ascending order. Going on would divide by zero in `k
    // % key.size()`.
    if (key.empty()) return;

    std::uint8_t j = 0;
    for (std::size_t k = 0; k < permutation.size(); ++k) {
        j += permutation[k] + std::uint8_t(key[k % key.size()]);
        std::swap(permutation[k], permutation[j]);
    }
}

void rc4(std::string& buffer, Rc4State& state) {
    auto& [permutation, i, j] = state;
    for (char& byte : buffer) {
        // Both indexes are eight bits wide and wrap from 255 to 0, which keeps them inside the 256
        // entries.
        j += permutation[++i];
        std::swap(permutation[i], permutation[j]);
        byte ^= permutation[std::uint8_t(permutation[i] + permutation[j])];
    }
}

std::string rc4_base64_encrypt(std::string_view key, std::string_view text) {
    return base64_encode(withKeystream(key, std::string(text)));
}

std::optional<std::string> rc4_base64_decryptLength(std::string_view key, std::string_view text,
                                                    std::size_t length) {
    engine::logDebug("{}", text.substr(0, length));
    // `substr` stops at the end of the text, so a `length` beyond it takes the whole text.
    auto bytes = base64_decode(text.substr(0, length));
    if (!bytes) return std::nullopt;
    return withKeystream(key, std::move(*bytes));
}

std::optional<std::string> rc4_base64_decrypt(std::string_view key, std::string_view text) {
    return rc4_base64_decryptLength(key, text, text.size());
}
