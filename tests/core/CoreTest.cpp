/*
 * Builds a headless game over scratch folders and gives tests enciphered access to its tables and
 * its save. Shared objects are reset at the end, so no state leaks into the next test.
 */
#include "CoreTest.h"

#include "core/Cipher.h"
#include "core/Shared.h"

CoreTest::CoreTest() {
    // The sound files hold only a dash and are written before the host starts over the folder.
    for (int sound = 1; sound <= 42; ++sound) writeResource(fmt::format("music/music_{}.mp3", sound), "-");
    host.emplace(HeadlessOptions{(folder / "resources").string(), (folder / "saves").string()});
    host->java.answers["c2d_get_ismusic"] = 1;
}

CoreTest::~CoreTest() {
    host.reset();
    resetSharedObjects();
}

void CoreTest::writeTable(const std::string& name, const std::vector<std::string>& lines) const {
    std::string text = "a comment\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    writeResource("ios_en/csv/" + name + ".csv", rc4_base64_encrypt(tableKey(), text));
}

void CoreTest::writeResource(const std::string& name, std::string_view bytes) const {
    replaceFile((folder / "resources" / name).string(), bytes);
}

void CoreTest::restart() {
    resetSharedObjects();
}

std::string CoreTest::savedJson() const {
    // A file that cannot be deciphered yields the word "unreadable", which a comparison then
    // shows.
    return rc4_base64_decrypt(saveKey(), readFileIfReadable(savePath()).value_or("?")).value_or("unreadable");
}

void CoreTest::writeSave(std::string_view json) const {
    replaceFile(savePath(), rc4_base64_encrypt(saveKey(), json));
}
