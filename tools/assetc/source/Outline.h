#pragma once

#include "source/Error.h"
#include "source/Files.h"
#include "source/Values.h"

namespace assetc {

/// A statement of a text source, with the lines indented below it.
struct Line {
    Place place;
    std::string text;
    std::vector<Line> block;
};
using Outline = std::vector<Line>;

/// For whom a source is read. Pictures are for `Either`, and know no pronouns.
enum class Child { Either, Girl, Boy };

/// The statements of a file as they are written, without comments.
Outline readOutline(const fs::path& file);

/// Carries out `let`, `for`, `if`, `[girl]` and `[boy]`, and fills in expressions and pronouns.
Outline expand(const Outline& outline, Child child, const Values::RewardReader& rewardReader = {});

/// The text of a line without its `[girl]` or `[boy]`.
std::string_view unmarked(std::string_view text);

/// Calls `read` with the words of each line in turn, where indentation means nothing.
void forEachStatement(const Outline& outline, const std::function<void(const Words&, const Place&)>& read);

/// "csv/5.csv" becomes "csv/5_boy.csv".
std::string boyForm(const std::string& path);

}  // namespace assetc
