#include "core/ZelUserDefault.h"

#include <json-c/json.h>

#include "core/Cipher.h"
#include "core/Numbers.h"
#include "core/Prelude.h"
#include "engine/platform/Clock.h"

namespace fs = std::filesystem;

namespace {

constexpr char kDefaultCategory[] = "ZUD_Default.bin";
constexpr char kPlainCopySuffix[] = ".bac";

std::unique_ptr<ZelUserDefault> sharedStore;

bool isNumber(json_object* node) {
    return json_object_is_type(node, json_type_int) || json_object_is_type(node, json_type_double);
}

/// The text of a list's or a map's entry.
std::string textOf(json_object* node) {
    return json_object_is_type(node, json_type_string) || isNumber(node) ? json_object_get_string(node) : "";
}

void setAside(const fs::path& path) {
    const fs::path aside = unusedNameBeside(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        logError("{} is not a readable save, and cannot be set aside: {}", path.string(), error.message());
    } else {
        logError("{} is not a readable save; it is kept as {}", path.string(), aside.filename().string());
    }
}

}  // namespace

void ZelUserDefault::Release::operator()(json_object* node) const {
    json_object_put(node);
}

ZelUserDefault* ZelUserDefault::shared() {
    if (!sharedStore) sharedStore = std::make_unique<ZelUserDefault>();
    return sharedStore.get();
}

void ZelUserDefault::reset() {
    sharedStore.reset();
}

ZelUserDefault::ZelUserDefault() {
    logDebug("{}", getLocalFile(kDefaultCategory));
    setCategory(kDefaultCategory);
}

void ZelUserDefault::setCategory(const std::string& name) {
    category = name;
    getCategoryNode(name);
}

std::string ZelUserDefault::getLocalFile(const std::string& name) {
    return director().files().writablePath(name);
}

std::optional<std::string> ZelUserDefault::readFile(const std::string& name) {
    logDebug("load file:{}", name);
    const auto bytes = engine::readFile(getLocalFile(name));
    return bytes ? rc4_base64_decryptLength(saveKey(), *bytes, bytes->size()) : std::nullopt;
}

ZelUserDefault::Document ZelUserDefault::parse(const std::string& text) {
    const std::unique_ptr<json_tokener, decltype(&json_tokener_free)> tokener(json_tokener_new(),
                                                                              json_tokener_free);
    json_tokener_set_flags(tokener.get(), JSON_TOKENER_STRICT);
    Document document(json_tokener_parse_ex(tokener.get(), text.c_str(), -1));
    if (!json_object_is_type(document.get(), json_type_object)) document.reset();
    return document;
}

void ZelUserDefault::initCategory(const std::string& name) {
    Document& document = documents[name];
    const fs::path path = getLocalFile(name);
    std::error_code ignored;
    if (fs::exists(path, ignored)) {
        document = parse(readFile(name).value_or(""));
        if (document) return;
        setAside(path);
    }
    logDebug("Category:{} dosen't exist, create file", name);
    document.reset(json_object_new_object());
    json_object_object_add(document.get(), "time", json_object_new_int64(director().clock().now()));
    flush(name);
}

json_object* ZelUserDefault::getCategoryNode(const std::string& name) {
    if (!documents.contains(name)) initCategory(name);
    return documents.at(name).get();
}

bool ZelUserDefault::flush(const std::string& name) {
    const std::string json = json_object_to_json_string_ext(
        getCategoryNode(name), JSON_C_TO_STRING_PLAIN | JSON_C_TO_STRING_NOSLASHESCAPE);
    const std::string enciphered = rc4_base64_encrypt(saveKey(), json);
    const std::string path = getLocalFile(name);
    if (!replaceOrReport(path, enciphered, Durability::Synced)) return false;
    if (!replaceOrReport(path + kPlainCopySuffix, json, Durability::Cached)) return false;
    logDebug("save to {} {}", name, enciphered.size());
    reportedFailure.clear();
    return true;
}

bool ZelUserDefault::replaceOrReport(const std::string& path, std::string_view content,
                                     Durability durability) {
    const std::error_code error = replaceFile(path, content, durability);
    if (!error) return true;
    const std::string failure = fmt::format("cannot write {}: {}", path, error.message());
    if (std::exchange(reportedFailure, failure) != failure) logError("{}", failure);
    return false;
}

json_object* ZelUserDefault::member(const std::string& key) const {
    return json_object_object_get(documents.at(category).get(), key.c_str());
}

void ZelUserDefault::setMember(const std::string& key, json_object* value) {
    json_object_object_add(getCategoryNode(category), key.c_str(), value);
}

bool ZelUserDefault::contains(const std::string& key) const {
    return member(key) != nullptr;
}

bool ZelUserDefault::loadBool(const std::string& key) const {
    json_object* node = member(key);
    return json_object_is_type(node, json_type_boolean) && json_object_get_boolean(node);
}

int ZelUserDefault::loadInt(const std::string& key) const {
    json_object* node = member(key);
    return isNumber(node) ? truncateToInt(json_object_get_double(node)) : 0;
}

std::int64_t ZelUserDefault::loadInt64(const std::string& key) const {
    json_object* node = member(key);
    // A whole number is read exactly; json-c stops any other number at the ends of the 64-bit range.
    return isNumber(node) ? json_object_get_int64(node) : 0;
}

std::string ZelUserDefault::loadString(const std::string& key) const {
    json_object* node = member(key);
    return json_object_is_type(node, json_type_string) ? textOf(node) : "";
}

std::vector<std::string> ZelUserDefault::loadVectorString(const std::string& key) const {
    std::vector<std::string> list;
    json_object* node = member(key);
    if (!json_object_is_type(node, json_type_array)) return list;
    for (std::size_t index = 0; index < json_object_array_length(node); ++index) {
        list.push_back(textOf(json_object_array_get_idx(node, index)));
    }
    return list;
}

std::map<std::string, std::string> ZelUserDefault::loadMapSS(const std::string& key) const {
    std::map<std::string, std::string> map;
    json_object* node = member(key);
    if (!json_object_is_type(node, json_type_object)) return map;
    json_object_iter entry;
    json_object_object_foreachC(node, entry) map[entry.key] = textOf(entry.val);
    return map;
}

void ZelUserDefault::saveBool(const std::string& key, bool value) {
    setMember(key, json_object_new_boolean(value));
}

void ZelUserDefault::saveInt(const std::string& key, int value) {
    setMember(key, json_object_new_int(value));
}

void ZelUserDefault::saveInt64(const std::string& key, std::int64_t value) {
    setMember(key, json_object_new_int64(value));
}

void ZelUserDefault::saveString(const std::string& key, const std::string& value) {
    setMember(key, json_object_new_string(value.c_str()));
}

void ZelUserDefault::saveVectorString(const std::string& key, const std::vector<std::string>& list) {
    json_object* array = json_object_new_array();
    for (const std::string& text : list) json_object_array_add(array, json_object_new_string(text.c_str()));
    setMember(key, array);
}

void ZelUserDefault::saveMapSS(const std::string& key, const std::map<std::string, std::string>& map) {
    json_object* object = json_object_new_object();
    for (const auto& [name, text] : map) {
        json_object_object_add(object, name.c_str(), json_object_new_string(text.c_str()));
    }
    setMember(key, object);
}
