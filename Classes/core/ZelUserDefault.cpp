#include "core/ZelUserDefault.h"

#include <json-c/json.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Cipher.h"
#include "core/Numbers.h"
#include "core/Prelude.h"
#include "engine/platform/Clock.h"

namespace fs = std::filesystem;

namespace {

constexpr char kDefaultCategory[] = "ZUD_Default.bin";
constexpr char kPlainCopySuffix[] = ".bac";
/// Beside the save, the notice of a restore or a loss that the player has not closed yet.
constexpr char kNoticeSuffix[] = ".notice";
/// The words of a note for the kinds of notice that it may hold.
constexpr std::pair<SaveNotice::Kind, std::string_view> kNoteKinds[] = {
    {SaveNotice::Kind::RestoredFromCopy, "restored"},
    {SaveNotice::Kind::StartedAfresh, "lost"},
};
/// How much of a value that cannot be read the log shows.
constexpr std::size_t kLongestValueLogged = 60;

std::unique_ptr<ZelUserDefault> sharedStore;

bool isNumber(json_object* node) {
    return json_object_is_type(node, json_type_int) || json_object_is_type(node, json_type_double);
}

bool isText(json_object* node) {
    return json_object_is_type(node, json_type_string);
}

/// The number that a whole text, spaces around it aside, stands for.
std::optional<double> numberIn(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> readBool(json_object* node) {
    if (json_object_is_type(node, json_type_boolean)) return json_object_get_boolean(node);
    if (isNumber(node)) return json_object_get_double(node) != 0;
    if (!isText(node)) return std::nullopt;
    const std::string_view text = json_object_get_string(node);
    if (text == "true" || text == "false") return text == "true";
    const auto number = numberIn(text);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<int> readInt(json_object* node) {
    if (json_object_is_type(node, json_type_boolean)) return json_object_get_boolean(node) ? 1 : 0;
    const auto number = isNumber(node) ? json_object_get_double(node)
                        : isText(node) ? numberIn(json_object_get_string(node))
                                       : std::nullopt;
    return number ? std::optional(truncateToInt(*number)) : std::nullopt;
}

std::optional<std::int64_t> readInt64(json_object* node) {
    // A whole number is read exactly; json-c stops any other number at the ends of the 64-bit range.
    if (isNumber(node)) return json_object_get_int64(node);
    if (!isText(node)) return readInt(node);
    std::int64_t whole = 0;
    const std::string_view text = json_object_get_string(node);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (error == std::errc() && end == text.data() + text.size()) return whole;
    return readInt(node);
}

std::optional<std::string> readText(json_object* node) {
    return isText(node) || isNumber(node) ? std::optional<std::string>(json_object_get_string(node))
                                          : std::nullopt;
}

/// The text of a list's or a map's entry.
std::string entryText(json_object* node) {
    return readText(node).value_or("");
}

/// A list, or the values of a map in their order.
std::optional<std::vector<std::string>> readList(json_object* node) {
    std::vector<std::string> list;
    if (json_object_is_type(node, json_type_array)) {
        for (std::size_t index = 0; index < json_object_array_length(node); ++index)
            list.push_back(entryText(json_object_array_get_idx(node, index)));
    } else if (json_object_is_type(node, json_type_object)) {
        json_object_iter entry;
        json_object_object_foreachC(node, entry) list.push_back(entryText(entry.val));
    } else {
        return std::nullopt;
    }
    return list;
}

std::optional<std::map<std::string, std::string>> readMap(json_object* node) {
    if (!json_object_is_type(node, json_type_object)) return std::nullopt;
    std::map<std::string, std::string> map;
    json_object_iter entry;
    json_object_object_foreachC(node, entry) map[entry.key] = entryText(entry.val);
    return map;
}

std::string shortened(std::string text) {
    if (text.size() > kLongestValueLogged) text = text.substr(0, kLongestValueLogged) + "...";
    return text;
}

std::string folderOf(const fs::path& path) {
    return path.parent_path().string();
}

fs::path copyOf(const fs::path& save) {
    return save.string() + kPlainCopySuffix;
}

fs::path noteOf(const fs::path& save) {
    return save.string() + kNoticeSuffix;
}

std::string_view noteWordOf(SaveNotice::Kind kind) {
    for (const auto& [known, word] : kNoteKinds) {
        if (known == kind) return word;
    }
    return {};
}

std::optional<SaveNotice::Kind> noteKindOf(json_object* node) {
    if (!isText(node)) return std::nullopt;
    for (const auto& [kind, word] : kNoteKinds) {
        if (word == json_object_get_string(node)) return kind;
    }
    return std::nullopt;
}

/// A name that keeping the save or its copy gives: "NAME.damaged", "NAME.damaged2" and so on beside it, or
/// the file's own where it could not be set aside. Any other name, or a long one, is not one that the game
/// writes, and would not fit in the notice.
bool isKeptName(json_object* node, const std::string& save) {
    if (!isText(node)) return false;
    const std::string_view name(json_object_get_string(node), json_object_get_string_len(node));
    return std::ranges::any_of(
        std::initializer_list<std::string>{save, save + kPlainCopySuffix},
        [name](const std::string& file) { return name == file || engine::isDamagedName(name, file); });
}

bool isListOfKeptNames(json_object* node, const std::string& save) {
    if (!json_object_is_type(node, json_type_array)) return false;
    for (std::size_t index = 0; index < json_object_array_length(node); ++index) {
        if (!isKeptName(json_object_array_get_idx(node, index), save)) return false;
    }
    return true;
}

/// What a note beside the save tells, and what is odd in it; nothing is, in a note as the game writes it.
struct Noted {
    /// Of an odd note, only its kind, if it says one, which is then told without the names of any files.
    std::optional<SaveNotice> notice;
    std::string odd;
};

Noted readNote(json_object* text, const fs::path& save) {
    const std::string folder = folderOf(save);
    if (!text) return {.odd = "holds no JSON object"};
    const auto kind = noteKindOf(json_object_object_get(text, "kind"));
    if (!kind) return {.odd = R"(has no "kind" of notice that the game writes)"};
    // Kept files left unnamed by a save that is not missing fit no restore or loss, so none is named.
    Noted noted{.notice = SaveNotice{.kind = *kind, .folder = folder}};
    json_object* keptAs = json_object_object_get(text, "keptAs");
    json_object* saveMissing = json_object_object_get(text, "saveMissing");
    if (!json_object_is_type(saveMissing, json_type_boolean)) {
        noted.odd = R"(does not say true or false as its "saveMissing")";
    } else if (!isListOfKeptNames(keptAs, save.filename().string())) {
        noted.odd = R"(does not hold a list of names that the game keeps files under as its "keptAs")";
    } else {
        SaveNotice whole = *noted.notice;
        whole.keptAs = readList(keptAs).value_or(std::vector<std::string>());
        whole.saveMissing = json_object_get_boolean(saveMissing);
        if (whole.namesWhatIsKept()) return {.notice = std::move(whole)};
        noted.odd = R"(does not name as many files in its "keptAs" as its notice keeps)";
    }
    return noted;
}

}  // namespace

std::optional<SaveNotice::Kept> SaveNotice::whatIsKept() const {
    const std::size_t names = keptAs.size();
    if (kind == Kind::RestoredFromCopy) {
        if (names == 0 && saveMissing) return Kept::None;
        if (names == 1 && !saveMissing) return Kept::Save;
    } else if (kind == Kind::StartedAfresh) {
        if (names == 1) return saveMissing ? Kept::Copy : Kept::Save;
        if (names == 2 && !saveMissing) return Kept::SaveAndCopy;
    } else if (names == 0) {
        return Kept::None;
    }
    return std::nullopt;
}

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

std::string ZelUserDefault::decipher(const std::optional<std::string>& bytes) {
    return bytes ? rc4_base64_decryptLength(saveKey(), *bytes, bytes->size()).value_or("") : "";
}

ZelUserDefault::Document ZelUserDefault::parse(const std::string& text) {
    const std::unique_ptr<json_tokener, decltype(&json_tokener_free)> tokener(json_tokener_new(),
                                                                              json_tokener_free);
    json_tokener_set_flags(tokener.get(), JSON_TOKENER_STRICT);
    Document document(json_tokener_parse_ex(tokener.get(), text.c_str(), -1));
    if (!json_object_is_type(document.get(), json_type_object)) document.reset();
    return document;
}

ZelUserDefault::Found ZelUserDefault::look(const fs::path& path, Form form) {
    engine::FileContent content = engine::readWholeFileRetrying(path);
    Document document = parse(form == Form::Plain ? content.bytes.value_or("") : decipher(content.bytes));
    return {path, std::move(content), std::move(document)};
}

ZelUserDefault::Document ZelUserDefault::freshDocument() {
    Document document(json_object_new_object());
    json_object_object_add(document.get(), "time", json_object_new_int64(director().clock().now()));
    return document;
}

void ZelUserDefault::initCategory(const std::string& name) {
    logDebug("load file:{}", name);
    Found save = look(getLocalFile(name), Form::Enciphered);
    removeLeftDrafts(save);
    documents[name] = std::move(save.document);
    if (!documents[name]) return recover(name, save);
    keepDamagedCopy(save.path);
    retell(save.path);
}

void ZelUserDefault::removeLeftDrafts(const Found& save) {
    // A start goes on from a whole draft of the save only where the save itself is not whole.
    if (save.document) {
        engine::removeDrafts(save.path);
    } else {
        engine::removeDraftsOfKept(save.path);
    }
    engine::removeDrafts(copyOf(save.path));
    engine::removeDrafts(noteOf(save.path));
}

void ZelUserDefault::keepDamagedCopy(const fs::path& save) {
    const Found copy = look(copyOf(save), Form::Plain);
    if (copy.isDamaged()) keep(copy);
}

void ZelUserDefault::recover(const std::string& name, const Found& save) {
    Found copy = look(copyOf(save.path), Form::Plain);
    Found draft = look(engine::draftOf(save.path), Form::Enciphered);
    // Only bytes that were read whole are damage: a file that cannot be read is left as it is. A draft that
    // is whole was about to take the save's place, and is at least as new as the copy.
    for (const Found* file : std::initializer_list<const Found*>{&save, &draft, &copy}) {
        if (file->isUnreadable())
            return holdUnreadable(name, *file, std::move(draft.document ? draft.document : copy.document));
    }
    if (draft.document) return continueFromDraft(name, save, draft, copy);
    if (save.content.isMissing() && copy.content.isMissing()) return beginFirstGame(name, save);
    restoreOrLose(name, save, copy);
}

void ZelUserDefault::continueFromDraft(const std::string& name, const Found& save, Found& draft,
                                       const Found& copy) {
    // The last save was cut short at its end: going on from it loses nothing.
    documents[name] = std::move(draft.document);
    if (save.isDamaged()) keep(save);
    if (copy.isDamaged()) keep(copy);
    // The draft takes the save's place before the save is written again, which begins by throwing away the
    // draft: a kill meanwhile would leave only the copy. A damaged save that could not be kept stays.
    std::error_code ignored;  // The save written below says whether the folder can be written.
    if (unkept.empty()) fs::rename(draft.path, save.path, ignored);
    flush(name);
    retell(save.path);
}

void ZelUserDefault::beginFirstGame(const std::string& name, const Found& save) {
    logDebug("{} has never been saved: a first game begins", name);
    documents[name] = freshDocument();
    forgetNote(save.path);  // Whatever it told of has gone too.
    flush(name);
}

void ZelUserDefault::restoreOrLose(const std::string& name, const Found& save, Found& copy) {
    const bool restored = copy.document != nullptr;
    SaveNotice notice{.kind = restored ? SaveNotice::Kind::RestoredFromCopy : SaveNotice::Kind::StartedAfresh,
                      .folder = folderOf(save.path),
                      .saveMissing = save.content.isMissing()};
    // Nothing is written over a damaged file before it is kept.
    if (!notice.saveMissing) notice.keptAs.push_back(keep(save));
    if (copy.isDamaged()) notice.keptAs.push_back(keep(copy));
    documents[name] = restored ? std::move(copy.document) : freshDocument();
    // Noted beside the save, every start tells it again until the player closes it, so the game goes on
    // saving at once. Where it cannot be noted, nothing takes the place of the files it tells of until it
    // is closed, so that they tell it again.
    if (note(notice, save.path)) {
        flush(name);
    } else {
        hold = Hold::UntilClosed;
    }
    tell(std::move(notice));
}

bool ZelUserDefault::note(const SaveNotice& notice, const fs::path& save) {
    const Document text(json_object_new_object());
    const std::string kind(noteWordOf(notice.kind));
    json_object_object_add(text.get(), "kind", json_object_new_string(kind.c_str()));
    json_object* kept = json_object_new_array();
    for (const std::string& name : notice.keptAs)
        json_object_array_add(kept, json_object_new_string(name.c_str()));
    json_object_object_add(text.get(), "keptAs", kept);
    json_object_object_add(text.get(), "saveMissing", json_object_new_boolean(notice.saveMissing));
    const std::error_code error =
        engine::replaceFile(noteOf(save), json_object_to_json_string_ext(text.get(), JSON_C_TO_STRING_PLAIN))
            .error;
    if (error) logError("cannot write {}: {}", noteOf(save).string(), error.message());
    return !error;
}

void ZelUserDefault::retell(const fs::path& save) {
    const Found found = look(noteOf(save), Form::Plain);
    if (found.content.isMissing()) return;
    if (found.isUnreadable()) {
        // Its notice may not have been closed yet, so it stays for a start that can read it.
        logError("cannot read {}: {}; it is left as it is", found.path.string(),
                 found.content.error.message());
        return;
    }
    const Noted noted = readNote(found.document.get(), save);
    if (!noted.odd.empty()) {
        logError("{} {}, and is removed", found.path.string(), noted.odd);
        forgetNote(save);
    }
    if (noted.notice) tell(*noted.notice);
}

void ZelUserDefault::forgetNote(const fs::path& save) {
    std::error_code error;
    fs::remove(noteOf(save), error);
    // A folder on the way that is a file holds no note either.
    if (error && error != std::errc::not_a_directory)
        logError("cannot remove {}: {}", noteOf(save).string(), error.message());
}

void ZelUserDefault::holdUnreadable(const std::string& name, const Found& file, Document readable) {
    const std::string reason = file.content.error.message();
    logError("cannot read {}: {}; nothing is saved until it can be read", file.path.string(), reason);
    const bool fromCopy = readable != nullptr;
    documents[name] = fromCopy ? std::move(readable) : freshDocument();
    hold = Hold::ThisRun;
    tell({.kind = SaveNotice::Kind::CannotRead,
          .folder = folderOf(file.path),
          .reason = reason,
          .file = file.path.filename().string(),
          .fromCopy = fromCopy});
}

void ZelUserDefault::noticeClosed() {
    forgetNote(getLocalFile(category));
    if (hold != Hold::UntilClosed) return;
    hold = Hold::None;
    flush();
}

std::string ZelUserDefault::keep(const Found& file) {
    const engine::KeptFile kept = engine::keepDamagedAsRead(file.path, file.content.bytes);
    if (kept.error) {
        logError("{} is damaged, and cannot be set aside: {}", file.path.string(), kept.error.message());
        unkept.push_back({file.path, file.content.bytes});
        return file.path.filename().string();
    }
    const std::string keptAs = fs::path(kept.name).filename().string();
    logError("{} is damaged; it is kept as {}", file.path.string(), keptAs);
    return keptAs;
}

engine::KeptFile ZelUserDefault::keepUnkept() {
    while (!unkept.empty()) {
        engine::KeptFile kept = engine::keepDamagedAsRead(unkept.front().path, unkept.front().bytes);
        if (kept.error) return kept;
        logDebug("{} is kept as {}", unkept.front().path.string(), kept.name);
        unkept.erase(unkept.begin());
    }
    return {};
}

void ZelUserDefault::listen(std::function<void(const SaveNotice&)> given) {
    listener = std::move(given);
    for (const SaveNotice& notice : std::exchange(unheard, {})) listener(notice);
}

void ZelUserDefault::tell(SaveNotice notice) {
    if (listener) return listener(notice);
    unheard.push_back(std::move(notice));
}

json_object* ZelUserDefault::getCategoryNode(const std::string& name) {
    if (!documents.contains(name)) initCategory(name);
    return documents.at(name).get();
}

bool ZelUserDefault::flush(const std::string& name) {
    if (hold != Hold::None) {
        logDebug("{} is not written: a notice of it is open, or a file of it cannot be read", name);
        return false;
    }
    const std::string json = json_object_to_json_string_ext(
        getCategoryNode(name), JSON_C_TO_STRING_PLAIN | JSON_C_TO_STRING_NOSLASHESCAPE);
    const std::string enciphered = rc4_base64_encrypt(saveKey(), json);
    const std::string path = getLocalFile(name);
    const engine::KeptFile stuck = keepUnkept();
    if (!succeeded(Trouble::Save, stuck.name, stuck.error) ||
        !succeeded(Trouble::Save, path, engine::replaceFile(path, enciphered).error))
        return false;
    logDebug("save to {} {}", name, enciphered.size());
    const std::string copy = path + kPlainCopySuffix;
    // Without its copy the save is still kept, so the flush has done what matters.
    if (!succeeded(Trouble::Copy, copy, engine::replaceFile(copy, json).error)) return true;
    reportedFailure.clear();
    if (std::exchange(toldTrouble, Trouble::None) != Trouble::None)
        tell({.kind = SaveNotice::Kind::SavingAgain, .folder = folderOf(path)});
    return true;
}

bool ZelUserDefault::succeeded(Trouble trouble, const fs::path& file, std::error_code error) {
    if (!error) return true;
    const std::string failure = fmt::format("cannot write {}: {}", file.string(), error.message());
    if (std::exchange(reportedFailure, failure) != failure) logError("{}", failure);
    if (std::exchange(toldTrouble, trouble) != trouble) {
        tell({.kind = trouble == Trouble::Save ? SaveNotice::Kind::NotSaving : SaveNotice::Kind::NotCopying,
              .folder = folderOf(file),
              .reason = error.message()});
    }
    return false;
}

json_object* ZelUserDefault::member(const std::string& key) const {
    return json_object_object_get(documents.at(category).get(), key.c_str());
}

void ZelUserDefault::setMember(const std::string& key, json_object* value) {
    json_object_object_add(getCategoryNode(category), key.c_str(), value);
}

bool ZelUserDefault::contains(const std::string& key) const {
    return json_object_object_get_ex(documents.at(category).get(), key.c_str(), nullptr);
}

template <class T>
std::optional<T> ZelUserDefault::find(const std::string& key, std::optional<T> (*read)(json_object*),
                                      std::string_view kind) const {
    if (!contains(key)) return std::nullopt;
    json_object* node = member(key);
    std::optional<T> value = read(node);
    if (!value && reportedKeys.insert(key).second) {
        logError("the save's \"{}\" holds {}, which cannot be read as {}", key,
                 shortened(json_object_to_json_string_ext(node, JSON_C_TO_STRING_PLAIN)), kind);
    }
    return value;
}

std::optional<bool> ZelUserDefault::findBool(const std::string& key) const {
    return find(key, readBool, "true or false");
}

std::optional<int> ZelUserDefault::findInt(const std::string& key) const {
    return find(key, readInt, "a number");
}

std::optional<std::int64_t> ZelUserDefault::findInt64(const std::string& key) const {
    return find(key, readInt64, "a number");
}

std::optional<std::string> ZelUserDefault::findString(const std::string& key) const {
    return find(key, readText, "a text");
}

std::optional<std::vector<std::string>> ZelUserDefault::findVectorString(const std::string& key) const {
    return find(key, readList, "a list");
}

std::optional<std::map<std::string, std::string>> ZelUserDefault::findMapSS(const std::string& key) const {
    return find(key, readMap, "a dictionary");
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
