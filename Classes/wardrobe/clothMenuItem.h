#pragma once

#include <string>

#include "core/Prelude.h"

/// One button of the wardrobe's list: a frame for an item's icon, with a badge and a mark for what is worn.
class clothMenuItem : public MenuItem {
public:
    /// `kind` is the `OutfitSlot` that the item is worn in; empty for an eye style.
    clothMenuItem(std::string kind, int item, Callback callback);

    static Ref<clothMenuItem> itemFromNormalSprite(std::string kind, int item, Callback callback);

    int getID() const { return item; }
    void setID(int id) { item = id; }
    const std::string& gettype() const { return kind; }
    void SetType(std::string slot) { kind = std::move(slot); }
    /// Whether the item is not sold for coins: it is owned already, or had by exchange.
    bool getLocked() const { return locked; }
    void setLocked(bool notForSale) { locked = notForSale; }

    /// Puts up the badge: the name if the item is locked, else its price.
    void addGoldORString(int coins, const std::string& name);
    /// Puts up the padlock of an exchange item.
    void addNameAndUnlock();
    void removeLock();

    // The mark of the worn item.
    bool getArrow() const { return arrow; }
    void addArrow();
    void deletArrow();

    void selected() override;
    void unselected() override;

private:
    std::string kind;
    int item;
    bool locked = false;
    bool arrow = false;
};
