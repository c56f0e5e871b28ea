#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Files.h"

struct json_object;

/// The stored switch that gates all sound, and its twin that is kept in step with it.
inline constexpr char kMusicSwitch[] = "ismusic";
inline constexpr char kEffectSwitch[] = "iseffect";

/// What the player has to be told about the save file.
struct SaveNotice {
    enum class Kind {
        RestoredFromCopy,  ///< The save is damaged or missing, and play goes on from its copy.
        StartedAfresh,     ///< The save and its copy are damaged, or one is and the other missing.
        NotSaving,         ///< Saving fails, for `reason`.
        NotCopying,        ///< The save is written, but its plain copy cannot be, for `reason`.
        SavingAgain,       ///< Saving works again after failing.
        CannotRead,        ///< A file of the save exists but cannot be read, so nothing is saved in this run.
    };

    Kind kind;
    std::string folder;  ///< The folder of the save file.
    /// The names under which damaged files are kept there: the save's first, unless it is missing.
    std::vector<std::string> keptAs;
    std::string reason;
    bool saveMissing = false;  ///< There was no save file, only what it is restored from.
    std::string file;          ///< The name of the file that cannot be read, there.
    bool fromCopy = false;     ///< Play goes on from a copy of the save that could be read, not anew.

    /// Whether every start tells it until the player closes it.
    bool staysUntilClosed() const { return kind == Kind::RestoredFromCopy || kind == Kind::StartedAfresh; }
    /// The damaged files that `keptAs` names, in its order.
    enum class Kept { None, Save, Copy, SaveAndCopy };
    /// Which files `keptAs` names, where it names as many as a restore or a loss like this one keeps: the
    /// save, unless it is missing, and the copy where a loss found it damaged. Nothing where it does not,
    /// as in a note changed by hand, whose notice is then told without the names of any files.
    std::optional<Kept> whatIsKept() const;
    bool namesWhatIsKept() const { return whatIsKept().has_value(); }
};

/// The save store: one JSON document, read from the save file once and written back by `flush`. A value is
/// read as the kind asked for where it can be (a number written as text is that number); one that cannot be
/// read is logged once.
class ZelUserDefault {
public:
    static ZelUserDefault* shared();
    /// Forgets the store, unflushed changes included; the next `shared` reads the file again.
    static void reset();

    ZelUserDefault();

    /// Whether the key is stored, whatever its value.
    bool contains(const std::string& key) const;

    // The stored value; nothing if the key is absent or its value cannot be read as this kind.
    std::optional<bool> findBool(const std::string& key) const;
    std::optional<int> findInt(const std::string& key) const;
    std::optional<std::int64_t> findInt64(const std::string& key) const;
    std::optional<std::string> findString(const std::string& key) const;
    std::optional<std::vector<std::string>> findVectorString(const std::string& key) const;
    std::optional<std::map<std::string, std::string>> findMapSS(const std::string& key) const;

    /// The same, with false for nothing.
    bool loadBool(const std::string& key) const { return findBool(key).value_or(false); }

    void saveBool(const std::string& key, bool value);
    void saveInt(const std::string& key, int value);
    void saveInt64(const std::string& key, std::int64_t value);
    void saveString(const std::string& key, const std::string& value);
    void saveVectorString(const std::string& key, const std::vector<std::string>& list);
    void saveMapSS(const std::string& key, const std::map<std::string, std::string>& map);

    /// Writes the save file and its plain copy. On failure it logs an error and the old file stays. It
    /// writes nothing, and gives false, when a file of the save could not be read, or while a notice that
    /// `staysUntilClosed` is open and could not be noted beside the save.
    bool flush() { return flush(category); }
    /// The player has closed the notice of a restore or a loss: the next start does not tell it again, and
    /// saves that waited for it are written from now on, the first at once.
    void noticeClosed();

    /// Hears every notice from now on, and first those given before.
    void listen(std::function<void(const SaveNotice&)> listener);

    /// A category is a document and the file that holds it. The game uses only one.
    const std::string& getCategory() const { return category; }
    void setCategory(const std::string& name);

    /// The full path of a category's file.
    static std::string getLocalFile(const std::string& name);

private:
    struct Release {
        void operator()(json_object* node) const;
    };
    using Document = std::unique_ptr<json_object, Release>;

    /// What may fail in a flush, in the order of how much the player loses.
    enum class Trouble { None, Copy, Save };
    /// Why a flush writes nothing: a restore or a loss that the player has not seen yet and that could not
    /// be noted, or a file of the save that could not be read, over which nothing may be written in this
    /// run.
    enum class Hold { None, UntilClosed, ThisRun };

    /// A damaged file that still lies where it was found, as it could not be kept under a name of its own.
    struct Unkept {
        std::filesystem::path path;
        std::optional<std::string> bytes;  ///< Nothing for a file too large to be read, kept by moving it.
    };
    /// A file of the save as a start finds it.
    struct Found {
        std::filesystem::path path;
        engine::FileContent content;
        Document document;  ///< What its bytes hold; null if they were not read or do not decode.

        bool isDamaged() const { return (content.bytes && !document) || content.isTooLarge(); }
        bool isUnreadable() const { return !content.bytes && !content.isMissing() && !content.isTooLarge(); }
    };
    /// Whether a file holds the save enciphered, or in plain text as its copy does.
    enum class Form { Enciphered, Plain };

    /// The text of an enciphered file; empty if it is missing or cannot be deciphered.
    static std::string decipher(const std::optional<std::string>& bytes);
    static Document parse(const std::string& text);

    /// Reads a file of the save, trying again a few times if it exists but cannot be read.
    static Found look(const std::filesystem::path& path, Form form);
    static Document freshDocument();

    /// Loads a category's file, or starts it afresh.
    void initCategory(const std::string& name);
    /// Removes the drafts that a kill may have left beside the save, but for the save's own while a start
    /// may still go on from it.
    static void removeLeftDrafts(const Found& save);
    /// Keeps a damaged copy beside a whole save before a flush writes over it; the save holds all that the
    /// copy did, so the player is not told.
    void keepDamagedCopy(const std::filesystem::path& save);
    /// Continues from the save's draft or its plain copy when the save is missing or damaged, and keeps
    /// each damaged file under a name of its own first. Tells the player of a restore or a loss, unless
    /// nothing was ever saved or a whole draft holds all that was.
    void recover(const std::string& name, const Found& save);
    /// Goes on from a whole draft, which holds all that was saved, without telling the player.
    void continueFromDraft(const std::string& name, const Found& save, Found& draft, const Found& copy);
    /// Begins the first game in a folder that never held a save.
    void beginFirstGame(const std::string& name, const Found& save);
    /// Goes on from the copy, or anew where it is damaged too, and tells the player so.
    void restoreOrLose(const std::string& name, const Found& save, Found& copy);
    /// Notes beside the save the notice of a restore or a loss, which every start tells until it is closed;
    /// false if it cannot be noted.
    static bool note(const SaveNotice& notice, const std::filesystem::path& save);
    /// Tells again the notice noted beside the save, if there is one. A note that does not hold what the
    /// game writes is logged and removed, and its notice, where its kind is known, told without names.
    void retell(const std::filesystem::path& save);
    static void forgetNote(const std::filesystem::path& save);
    /// Plays on from what could be read, or anew if nothing could, writing nothing, and tells the player
    /// which file cannot be read.
    void holdUnreadable(const std::string& name, const Found& file, Document readable);
    /// Keeps a damaged file, or notes it to be kept before the next flush. Gives the name it is kept under,
    /// its own while it stays.
    std::string keep(const Found& file);
    /// Keeps the damaged files noted by `keep`; gives the failure of the first that still cannot be kept.
    engine::KeptFile keepUnkept();
    void tell(SaveNotice notice);
    json_object* getCategoryNode(const std::string& name);
    bool flush(const std::string& name);
    /// Logs a failure and tells the player when what fails is not what they were told; false if it failed.
    bool succeeded(Trouble trouble, const std::filesystem::path& file, std::error_code error);

    json_object* member(const std::string& key) const;
    /// The member read by `read`, which says `kind` in the log when it cannot.
    template <class T>
    std::optional<T> find(const std::string& key, std::optional<T> (*read)(json_object*),
                          std::string_view kind) const;
    /// Takes over the value. A member that exists keeps its place.
    void setMember(const std::string& key, json_object* value);

    std::map<std::string, Document> documents;
    std::string category;
    /// The game saves often, so a failure is logged once for as long as it lasts, and told once for as long
    /// as the same part fails.
    std::string reportedFailure;
    Trouble toldTrouble = Trouble::None;
    Hold hold = Hold::None;
    std::vector<Unkept> unkept;
    mutable std::set<std::string> reportedKeys;

    std::function<void(const SaveNotice&)> listener;
    std::vector<SaveNotice> unheard;
};
