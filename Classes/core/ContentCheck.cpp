/*
 * Guards a JSON object against change by keeping a hash of its text as one of its own members.
 * Writer and reader both hash the object without that member and in one fixed form, so the flags
 * of the written text do not matter, but the order of the members does.
 */
#include "core/ContentCheck.h"

#include <json-c/json.h>

#include <cstdint>

#include "core/Prelude.h"

namespace {

/// The member that holds the check, after all the others.
constexpr char kCheckKey[] = "check";
/// How the content is written for its check: member order and all, as the game writes it.
constexpr int kCheckedForm = JSON_C_TO_STRING_PLAIN | JSON_C_TO_STRING_NOSLASHESCAPE;
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

std::string checkOfContent(json_object* object) {
    return checkOf(json_object_to_json_string_ext(object, kCheckedForm));
}

}  // namespace

std::string checkOf(std::string_view bytes) {
    std::uint64_t hash = kFnvOffset;
    for (const char byte : bytes) {
        // Without the cast a byte above 127 could be sign-extended and flip the upper bits of the
        // hash too.
        hash ^= static_cast<unsigned char>(byte);
        hash *= kFnvPrime;
    }
    return fmt::format("{:016x}", hash);
}

void addCheck(json_object* object) {
    // An earlier check must go first, or it would be hashed as content.
    json_object_object_del(object, kCheckKey);
    const std::string check = checkOfContent(object);
    json_object_object_add(object, kCheckKey, json_object_new_string(check.c_str()));
}

std::string checkedText(json_object* object, int flags) {
    addCheck(object);
    std::string text = json_object_to_json_string_ext(object, flags);
    // The text was copied above because json-c keeps the string it returns inside the object.
    json_object_object_del(object, kCheckKey);
    return text;
}

Checked takeCheck(json_object* object) {
    json_object* check = nullptr;
    if (!json_object_object_get_ex(object, kCheckKey, &check)) return Checked::Unchecked;
    const std::string written =
        json_object_is_type(check, json_type_string) ? json_object_get_string(check) : "";
    // The copy in `written` outlives the member, which must be gone before the rest is hashed.
    json_object_object_del(object, kCheckKey);
    return written == checkOfContent(object) ? Checked::Whole : Checked::Damaged;
}
