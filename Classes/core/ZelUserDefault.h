#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/SafeFile.h"

struct json_object;

/// The stored switch that gates all sound, and its twin that is kept in step with it.
inline constexpr char kMusicSwitch[] = "ismusic";
inline constexpr char kEffectSwitch[] = "iseffect";

/// What the player has to be told about the save file.
struct SaveNotice {
    enum class Kind {
        RestoredFromCopy,  ///< The save could not be read, and play goes on from its plain copy.
        StartedAfresh,     ///< Neither the save nor its copy could be read.
        NotSaving,         ///< Saving fails, for `reason`.
        SavingAgain,       ///< Saving works again after failing.
    };

    Kind kind;
    std::string folder;               ///< The folder of the save file.
    std::vector<std::string> keptAs;  ///< The names under which unreadable files were set aside there.
    std::string reason;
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

    /// Writes the save file and its plain copy. On failure it logs an error and the old file stays.
    bool flush() { return flush(category); }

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

    /// The deciphered text of a category's file.
    static std::optional<std::string> readFile(const std::string& name);
    static Document parse(const std::string& text);

    /// Loads a category's file, or starts it afresh.
    void initCategory(const std::string& name);
    /// Sets an unreadable save aside and continues from its plain copy; false if the copy cannot be read
    /// either, and is set aside too. Tells the player which.
    bool recover(const std::string& name);
    void tell(SaveNotice notice);
    json_object* getCategoryNode(const std::string& name);
    bool flush(const std::string& name);
    bool replaceOrReport(const std::string& path, std::string_view content, Durability durability);

    json_object* member(const std::string& key) const;
    /// The member read by `read`, which says `kind` in the log when it cannot.
    template <class T>
    std::optional<T> find(const std::string& key, std::optional<T> (*read)(json_object*),
                          std::string_view kind) const;
    /// Takes over the value. A member that exists keeps its place.
    void setMember(const std::string& key, json_object* value);

    std::map<std::string, Document> documents;
    std::string category;
    /// The game saves often, so a failure is reported once for as long as it lasts.
    std::string reportedFailure;
    mutable std::set<std::string> reportedKeys;

    std::function<void(const SaveNotice&)> listener;
    std::vector<SaveNotice> unheard;
};
