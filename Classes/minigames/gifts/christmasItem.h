#pragma once

#include <string>

#include "core/Prelude.h"

/// A parcel of the December game, in one of five wrappings, that is caught by a tap.
class christmasItem : public MenuItem {
public:
    christmasItem(std::string key, Callback callback);

    static Ref<christmasItem> createWithMatchID(std::string key, Callback callback);

    /// The key of the prize inside.
    const std::string& getMapKey() const { return mapKey; }

    /// Grows while it falls straight down, out of sight.
    void fall();
    /// Stops, shows its prize for a moment, and goes.
    void unwrap();

private:
    std::string mapKey;
};
