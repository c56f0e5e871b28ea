#pragma once

#include <gmock/gmock.h>

#include "core/Cipher.h"
#include "pipeline/Compiler.h"

namespace assetc {

/// A temporary folder of sources, and the resources that the compiler makes of them.
class Workbench : public testing::Test {
protected:
    /// A source that must be refused, and the "file:line: message" that must say why.
    struct BadSource {
        std::string file, text, error;
    };

    ~Workbench() override { fs::remove_all(root); }

    void write(const std::string& file, std::string_view text) { writeFile(options.assets / file, text); }
    bool exists(const std::string& path) const { return fs::exists(options.resources / path); }
    std::string read(const std::string& path) const { return readFile(options.resources / path); }

    /// Returns how many files were made.
    int build() {
        const Report report = compile(options);
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.made;
    }

    std::string table(const std::string& name) const {
        return rc4_base64_decrypt(tableKey(), read("ios_en/csv/" + name + ".csv")).value();
    }

    void expectRefused(const std::vector<BadSource>& sources) {
        for (const auto& [file, text, error] : sources) {
            write(file, text);
            EXPECT_THAT(compile(options).errors, testing::Contains(testing::HasSubstr(error))) << text;
            fs::remove(options.assets / file);
        }
    }

    const fs::path root = fs::temp_directory_path() / ("assetc-test" + uniqueSuffix());
    Options options = {.assets = root / "assets", .resources = root / "Resources", .jobs = 2};
};

}  // namespace assetc
