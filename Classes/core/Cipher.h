#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The form in which the save file and the tables are kept: RC4, then base64. The asset compiler shares this
// code.

/// The keys that this build was configured with.
std::string_view saveKey();
std::string_view tableKey();

/// Standard base64 in lines of 72 characters, each ended by a line feed.
std::string base64_encode(std::string_view bytes);

/// Skips whatever is outside the alphabet; fails when the rest does not come in groups of four.
std::optional<std::string> base64_decode(std::string_view text);

/// A place in one RC4 keystream.
struct Rc4State {
    std::array<std::uint8_t, 256> permutation{};
    std::uint8_t i = 0;
    std::uint8_t j = 0;
};

/// Puts `state` at the start of the key's stream.
void prepare_key(std::string_view key, Rc4State& state);

/// Enciphers or deciphers in place; the next call continues the stream.
void rc4(std::string& buffer, Rc4State& state);

std::string rc4_base64_encrypt(std::string_view key, std::string_view text);

/// Deciphers the first `length` characters of `text`. A wrong key gives wrong bytes, not a failure.
std::optional<std::string> rc4_base64_decryptLength(std::string_view key, std::string_view text,
                                                    std::size_t length);

std::optional<std::string> rc4_base64_decrypt(std::string_view key, std::string_view text);
