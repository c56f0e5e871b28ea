#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/girlsObject.h"

class KaScrollview;

/// The album: the story pictures and the endings unlocked over all games, and hints for the endings that are
/// still locked.
class PhotoAlbumLayer : public Layer, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<PhotoAlbumLayer>(); }

    bool init() override;
    void keyBackClicked() override;

private:
    struct Photo {
        std::string id;
        bool unlocked;
    };
    struct Tab {
        MenuItem* item = nullptr;
        std::vector<Photo> photos;
    };
    enum TabIndex { Events, Endings, Other, TabCount };

    void addTabs();
    /// Keeps the touches on the band below the list from the thumbnails.
    void addBlocker();
    /// Fills the tabs' lists.
    void loadImageArray();
    /// Shows a tab.
    void onPhotoAlbum(int tab);
    /// Lights the current tab.
    void refreshTheMenu();
    Ref<MenuItem> makeThumbnail(const Photo& photo);

    /// A thumbnail was tapped: shows its picture, or the hint for its ending.
    void onBigPhoto(const MenuItem& thumbnail);
    bool isLockedEnding(int id) const;
    /// Opens an empty hint with its button, and returns its panel.
    Sprite& openHint(int buttonY);
    void showSecretHint();
    void showConditions(int ending);
    void onCloseHideAlert();

    void showPhoto(int id);
    void onCloseBigPhoto(MenuItem& picture);
    /// Takes the full-size picture away.
    void callPhotoMenu();
    void facebookShare(int id);
    /// Returns to the title.
    void onBackTobeagnLayer();

    const SheetHolder sheet{KaPoint::LP("textures/PPhotoText_default.plist")};
    Sprite* albumPanel = nullptr;
    std::array<Tab, TabCount> tabs;
    int currentTab = Endings;
    Weak<KaScrollview> photoScroll;
    Weak<Menu> bigPhotoMenu;
    Weak<Node> hint;
};
