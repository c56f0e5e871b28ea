#include "tour/Tour.h"

#include <filesystem>
#include <map>

namespace {

std::map<std::string, std::function<void(Driver&)>>& legs() {
    static std::map<std::string, std::function<void(Driver&)>> byName;
    return byName;
}

}  // namespace

TourLeg::TourLeg(const std::string& name, std::function<void(Driver&)> walk) {
    legs()[name] = std::move(walk);
}

void TourLeg::walkAll(Driver& driver, const std::string& prefix) {
    const DriverOptions given = driver.options();
    for (const auto& [name, walk] : legs()) {
        if (!name.starts_with(prefix)) continue;
        DriverOptions options = given;
        options.saveFolder += "/tour-" + name;
        std::filesystem::remove_all(options.saveFolder);
        driver.restartWith(options);
        walk(driver);
    }
}

void shootAfter(Driver& driver, float seconds, const std::string& name) {
    driver.wait(seconds);
    driver.shot(name);
}

void tapAndShoot(Driver& driver, std::string_view picture, const std::string& name) {
    driver.tap(picture);
    shootAfter(driver, 1, name);
}
