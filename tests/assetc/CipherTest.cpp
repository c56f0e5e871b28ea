/*
 * Checks the Base64 and RC4 functions against published vectors, then the two together in a round
 * trip. The expected texts fix the line format too: each line of output ends in a newline, and
 * empty input gives no line at all.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/Cipher.h"

using namespace std::string_literals;

namespace {

// RC4 combines its keystream with the data by exclusive or, so zero bytes come out as the
// keystream itself. The state moves on by `count` bytes.
std::string nextKeystream(Rc4State& state, std::size_t count) {
    std::string bytes(count, '\0');
    rc4(bytes, state);
    std::string hex;
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

TEST(Cipher, Base64MatchesRfc4648) {
    const std::pair<std::string, std::string> vectors[] = {{"", ""},
                                                           {"f", "Zg==\n"},
                                                           {"fo", "Zm8=\n"},
                                                           {"foo", "Zm9v\n"},
                                                           {"foob", "Zm9vYg==\n"},
                                                           {"fooba", "Zm9vYmE=\n"},
                                                           {"foobar", "Zm9vYmFy\n"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
}

TEST(Cipher, Base64LinesAre72Long) {
    const std::string line = std::string(72, '/') + '\n';
    // 54 bytes make 54 / 3 * 4 = 72 characters, exactly one line. The 55th byte starts a second
    // line with a padded group of its own.
    EXPECT_EQ(base64_encode(std::string(54, '\xff')), line);
    EXPECT_EQ(base64_encode(std::string(55, '\xff')), line + "/w==\n");
}

TEST(Cipher, Base64SkipsStrayBytesButRefusesABrokenGroup) {
    EXPECT_EQ(base64_decode("Z m\r\n9\xe9v"), "foo");
    EXPECT_EQ(base64_decode("\n\n"), "");
    // Padding shortens the result only in the last group; in an earlier one its places become zero
    // bytes.
    EXPECT_EQ(base64_decode("Zg==Zm9v"), "f\0\0foo"s);
    // Three characters leave a group incomplete, which refuses the whole text instead of dropping
    // its end.
    EXPECT_EQ(base64_decode("Zm9"), std::nullopt);
    EXPECT_EQ(rc4_base64_decrypt("key", "Zm9vY"), std::nullopt);
}

TEST(Cipher, KeystreamMatchesRfc6229AcrossCalls) {
    Rc4State state;
    prepare_key("\x01\x02\x03\x04\x05", state);
    EXPECT_EQ(nextKeystream(state, 16), "b2396305f03dc027ccc3524a0a1118a8");
    EXPECT_EQ(nextKeystream(state, 16), "6982944f18fc82d589c403a47a0d0919");
    // With the 32 bytes already read, this skips to offset 4096, where the next vector begins.
    nextKeystream(state, 4096 - 32);
    EXPECT_EQ(nextKeystream(state, 16), "ff25b58995996707e51fbdf08b34d875");

    // Preparing a key must fully reset a state that has been used.
    prepare_key("\x83\x32\x22\x77\x2a", state);
    EXPECT_EQ(nextKeystream(state, 16), "80ad97bdc973df8a2e879e92a497efda");
}

TEST(Cipher, DeciphersWhatItEnciphered) {
    // The `s` suffix keeps the zero byte, at which a plain literal would end.
    const std::string text = std::string(100000, 'a') + "\0é"s;
    const std::string file = rc4_base64_encrypt(saveKey(), text);
    EXPECT_EQ(rc4_base64_decrypt(saveKey(), file), text);
    EXPECT_NE(rc4_base64_decrypt(tableKey(), file), text);
    // The length counts enciphered characters: 8 of them hold 8 / 4 * 3 = 6 bytes.
    EXPECT_EQ(rc4_base64_decryptLength(saveKey(), file, 8), "aaaaaa");
}

}  // namespace
