#include "CoreTest.h"

#include "core/Cipher.h"
#include "core/ContentCheck.h"
#include "core/Shared.h"

namespace {

/// How the game ends its save: the check of all that comes before it.
constexpr std::string_view kCheckMember = R"("check":")";
constexpr std::size_t kCheckDigits = 16;

}  // namespace

CoreTest::CoreTest() {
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

std::string CoreTest::withoutCheck(const std::string& json) {
    const std::size_t member = json.size() - std::min(json.size(), kCheckMember.size() + kCheckDigits + 2);
    if (member == 0 || json.compare(member, kCheckMember.size(), kCheckMember) != 0)
        return json + " (without its check)";
    const bool first = json[member - 1] == '{';
    const std::string content = json.substr(0, first ? member : member - 1) + "}";
    const std::string check = json.substr(member + kCheckMember.size(), kCheckDigits);
    return check == checkOf(content) ? content : json + " (with a wrong check)";
}

std::string CoreTest::savedJson() const {
    return withoutCheck(
        rc4_base64_decrypt(saveKey(), readFileIfReadable(savePath()).value_or("?")).value_or("unreadable"));
}

std::string CoreTest::copiedJson() const {
    return withoutCheck(readFileIfReadable(savePath() + ".bac").value_or("missing"));
}

void CoreTest::writeSave(std::string_view json) const {
    replaceFile(savePath(), rc4_base64_encrypt(saveKey(), json));
}
