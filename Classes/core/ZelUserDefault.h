#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SafeFile.h"

struct json_object;

/// The stored switch that gates all sound, and its twin that is kept in step with it.
inline constexpr char kMusicSwitch[] = "ismusic";
inline constexpr char kEffectSwitch[] = "iseffect";

/// The save store: one JSON document, read from the save file once and written back by `flush`. A key that is
/// absent or holds another type loads as false, 0 or empty.
class ZelUserDefault {
public:
    static ZelUserDefault* shared();
    /// Forgets the store, unflushed changes included; the next `shared` reads the file again.
    static void reset();

    ZelUserDefault();

    bool contains(const std::string& key) const;
    bool loadBool(const std::string& key) const;
    int loadInt(const std::string& key) const;
    std::int64_t loadInt64(const std::string& key) const;
    std::string loadString(const std::string& key) const;
    std::vector<std::string> loadVectorString(const std::string& key) const;
    std::map<std::string, std::string> loadMapSS(const std::string& key) const;

    void saveBool(const std::string& key, bool value);
    void saveInt(const std::string& key, int value);
    void saveInt64(const std::string& key, std::int64_t value);
    void saveString(const std::string& key, const std::string& value);
    void saveVectorString(const std::string& key, const std::vector<std::string>& list);
    void saveMapSS(const std::string& key, const std::map<std::string, std::string>& map);

    /// Writes the save file and its plain copy. On failure it logs an error and the old file stays.
    bool flush() { return flush(category); }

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
    json_object* getCategoryNode(const std::string& name);
    bool flush(const std::string& name);
    bool replaceOrReport(const std::string& path, std::string_view content, Durability durability);

    json_object* member(const std::string& key) const;
    /// Takes over the value. A member that exists keeps its place.
    void setMember(const std::string& key, json_object* value);

    std::map<std::string, Document> documents;
    std::string category;
    /// The game saves often, so a failure is reported once for as long as it lasts.
    std::string reportedFailure;
};
