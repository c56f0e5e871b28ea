/*
 * Shows the player's collected pictures in tabs, as a scrolling grid of thumbnails. The ids come
 * from property lists and are matched once against the player's unlocked ones; switching a tab
 * rebuilds the grid from that result. A thumbnail carries its id as a tag, from which onBigPhoto
 * decides between the full picture, a worded hint, a secret hint and nothing. Touch priorities
 * keep the layers apart, and gameManager's screenId decides whether the back key acts.
 */
#include "story/PhotoAlbumLayer.h"

#include <algorithm>

#include "core/Resources.h"
#include "core/Screens.h"
#include "story/EndingHint.h"
#include "widgets/Backdrop.h"
#include "widgets/Buttons.h"
#include "widgets/KaScrollview.h"
#include "widgets/Labels.h"
#include "widgets/PopUp.h"

namespace {

constexpr int kControlsZ = 1;
constexpr int kWaveZ = 2;
constexpr int kFrontZ = 100;

struct TabLook {
    const char* name;
    Point position;

    // The lit picture has the plain name, such as button_album_event.png, and the unlit one ends
    // in 2, as in button_album_event2.png.
    std::string picture(bool lit) const { return fmt::format("button_album_{}{}.png", name, lit ? "" : "2"); }
};

constexpr TabLook kTabLooks[] = {{"event", {128, 80}}, {"ending", {314, 80}}, {"other", {496, 80}}};

constexpr int kColumns = 3;
constexpr Size kListView{640, 604};
constexpr int kThumbnailSide = 160;
constexpr Point kThumbnailMiddle{kThumbnailSide / 2, kThumbnailSide / 2};
constexpr int kFirstColumnX = 128;
// The columns stand at 128, 320 and 512, which centres them in a list 640 wide. The pitch leaves
// gaps of 32 between thumbnails across and 20 between rows.
constexpr int kColumnPitch = 192;
constexpr int kRowPitch = 180;
constexpr float kZoomSeconds = 0.5f;
/// A hint is asked before the tabs and the list, so that its veil takes every touch until it closes.
constexpr int kHintPriority = Priority::OverList;

constexpr int kSecretHeadingText = 6;
constexpr int kSecretText = 30;

/// From the top of the first row to the bottom of the last, so that the list ends where its rows do.
int listLength(int thumbnails) {
    // Rounds up, so 7 thumbnails need 3 rows and a length of 160 + 2 * 180 = 520. An empty tab
    // still gets the length of one row.
    const int rows = (thumbnails + kColumns - 1) / kColumns;
    return kThumbnailSide + kRowPitch * std::max(rows - 1, 0);
}

/// Writes a condition into a row and a column of the hint's panel, both from 0.
void addCondition(Node& panel, const std::string& text, int row, int column, int width) {
    panel.add(anchored(boldLabel(text, 23, Colours::Orange, {width, 30}, Align::Left), kLeft),
              {50 + 220 * column, 330 - 38 * row});
}

}  // namespace

bool PhotoAlbumLayer::init() {
    gameManager->readEndEvent();
    setBackKeyEnabled(true);
    gameManager->screenId = ScreenId::Album;

    addBackdrop(*this, kGeneralBackground, kWaveZ);
    albumPanel = add(Sprite::fromFile("bg_scrollview.png"), windowCentre());
    albumPanel->add(Sprite::fromFrame("album_heading.png"), {albumPanel->middle().x, 792});
    addButton(*albumPanel, button("button_close.png", [this] { onBackTobeagnLayer(); }), {584, 808},
              kControlsZ);
    // The tabs must exist before onPhotoAlbum, which changes their pictures, and the photos must
    // be loaded before it lays them out.
    addTabs();
    loadImageArray();
    onPhotoAlbum(Endings);
    addBlocker();
    return true;
}

void PhotoAlbumLayer::addTabs() {
    Menu* menu = albumPanel->add(make<Menu>(Priority::List), kControlsZ);
    for (int tab = 0; tab < TabCount; ++tab) {
        const TabLook& look = kTabLooks[tab];
        // The callback keeps its own copy of the tab's number, since the loop variable is gone by
        // the time of a tap.
        auto item = plainButton(look.picture(true), look.picture(false), [this, tab] { onPhotoAlbum(tab); });
        tabs[tab].item = menu->add(item, look.position);
    }
    // No photos are loaded for this tab, so it cannot be opened.
    tabs[Other].item->setEnabled(false);
}

void PhotoAlbumLayer::addBlocker() {
    addButton(*albumPanel, invisibleButton({624, 300}), {316, -10}, kControlsZ, Priority::OverPopUp);
}

void PhotoAlbumLayer::loadImageArray() {
    const auto fill = [](Tab& tab, const std::string& list, const TextList& unlocked) {
        // The property list sets which photos appear and in what order; the player's list merely
        // marks them as unlocked.
        for (const std::string& id : propertyList(list).texts()) {
            tab.photos.push_back({id, unlocked.contains(id)});
        }
    };
    fill(tabs[Events], "data/photoEventArray.plist", player->photoeventArray);
    fill(tabs[Endings], "data/photoEndArray.plist", player->photoEndArray);
}

void PhotoAlbumLayer::onPhotoAlbum(int tab) {
    click();
    // This is set first because refreshTheMenu and makeThumbnail both read it.
    currentTab = tab;
    refreshTheMenu();

    const std::vector<Photo>& photos = tabs[tab].photos;
    const int count = static_cast<int>(photos.size());
    const int height = listLength(count);
    // The old grid goes with its thumbnails before the new one takes its place. On the first call
    // there is none.
    if (photoScroll) photoScroll->remove();
    photoScroll = albumPanel->add(KaScrollview::createList(kListView, height), {albumPanel->middle().x, 436});
    for (int index = 0; index < count; ++index) {
        // Positions are thumbnail middles, counted down from the top of the content. With 7 photos
        // the height is 520, so index 4 lands in the second column and second row, at 320 and 520
        // - 80 - 180 = 260.
        const Point position{kFirstColumnX + kColumnPitch * (index % kColumns),
                             height - kThumbnailSide / 2 - kRowPitch * (index / kColumns)};
        addListButton(*photoScroll->content(), makeThumbnail(photos[index]), position);
    }
}

void PhotoAlbumLayer::refreshTheMenu() {
    for (int tab = 0; tab < TabCount; ++tab) {
        tabs[tab].item->setNormalPicture(Sprite::fromFrame(kTabLooks[tab].picture(tab == currentTab)));
    }
}

Ref<MenuItem> PhotoAlbumLayer::makeThumbnail(const Photo& photo) {
    const bool isEnding = currentTab == Endings;
    const char* locked = isEnding ? "button_album_g.png" : "button_album_c.png";
    auto thumbnail = listButton(photo.unlocked ? fmt::format("CG/cg_{}s.png", photo.id) : locked,
                                [this](MenuItem& sender) { onBigPhoto(sender); });
    // A locked event picture gets 0, which onBigPhoto ignores. A locked ending keeps its id,
    // because a tap on it has to find its hint.
    thumbnail->setTag(photo.unlocked || isEnding ? toInt(photo.id) : 0);
    if (photo.unlocked) thumbnail->add(Sprite::fromFrame("album_frame.png"), kThumbnailMiddle);
    // An ending shows its title even while it is locked.
    if (isEnding) {
        thumbnail->add(Sprite::fromFrame(fmt::format("cg_word_{}.png", photo.id)), kThumbnailMiddle);
    }
    return thumbnail;
}

void PhotoAlbumLayer::onBigPhoto(const MenuItem& thumbnail) {
    click();
    const int id = thumbnail.tag();
    logDebug(">>>>>>>{}", id);
    if (id == 0) return;
    if (!isLockedEnding(id)) return showPhoto(id);
    isSecretEnding(id) ? showSecretHint() : showConditions(id);
}

bool PhotoAlbumLayer::isLockedEnding(int id) const {
    // The endings are searched whichever tab is open, so an event's id must differ from those of
    // the endings to be shown as a photo.
    return std::ranges::any_of(tabs[Endings].photos,
                               [id](const Photo& photo) { return !photo.unlocked && toInt(photo.id) == id; });
}

Sprite& PhotoAlbumLayer::openHint(int buttonY) {
    PopUp* popUp = add(make<PopUp>(kSmallPanel, kHintPriority), kFrontZ);
    popUp->addButton("button_gotit.png", {popUp->panel->middle().x, buttonY}, [this] { onCloseHideAlert(); });
    // Kept so that onCloseHideAlert can remove the pop-up; the caller gets the panel to fill with
    // text.
    hint = popUp;
    return *popUp->panel;
}

void PhotoAlbumLayer::showSecretHint() {
    constexpr Size kBox{303, 0};
    Sprite& panel = openHint(105);
    panel.add(boldLabel(KaPoint::RB(kSecretHeadingText), 30, Colours::Orange, kBox), {288, 330});
    panel.add(boldLabel(KaPoint::RB(kSecretText), 30, Colours::Orange, kBox, Align::Left), {288, 230});
}

void PhotoAlbumLayer::showConditions(int ending) {
    Sprite& panel = openHint(PopUp::kButtonRow);
    const Table& endings = gameManager->allEndingRows;
    const auto found =
        std::ranges::find(endings, ending, [](const TextDict& row) { return row.integer("endID"); });
    // Without a row for this ending, the panel stays open with no conditions on it.
    if (found == endings.end()) return;

    const auto [attributes, others] = wordConditions(*found);
    int cell = 0;
    for (const std::string& line : attributes) {
        // Attributes fill two columns from left to right: cells 0, 1 and 2 go to the first row,
        // the first row again and the second.
        addCondition(panel, line, cell / 2, cell % 2, 200);
        ++cell;
    }
    // Rounds up to the next free row. Three attributes take two rows, so the longer lines start at
    // row 2, counted from 0.
    int row = (cell + 1) / 2;
    for (const std::string& line : others) addCondition(panel, line, row++, 0, 400);
}

void PhotoAlbumLayer::onCloseHideAlert() {
    hint->remove();
}

void PhotoAlbumLayer::showPhoto(int id) {
    // Clears a photo that is still open, so bigPhotoMenu does not lose track of it.
    callPhotoMenu();
    auto picture =
        plainButton(fmt::format("CG/cg_{}.jpg", id), [this](MenuItem& sender) { onCloseBigPhoto(sender); });
    // The picture starts invisible at no size and grows to full size in half a second. It is
    // itself the button that closes it.
    picture->setScale(0);
    picture->setOpacity(0);
    picture->run(together(scaleTo(kZoomSeconds, 1), fadeIn(kZoomSeconds)));
    // The picture hides the tabs and the list, so it is asked before them.
    bigPhotoMenu = addButton(*this, picture, windowCentre(), kFrontZ, Priority::List);

    const float middleX = picture->middle().x;
    Menu* menu = picture->add(make<Menu>(Priority::List));
    // No platform can save a picture, so this button has nothing to call.
    menu->add(button("button_save.png"), {middleX, 218});
    menu->add(button("button_facebook.png", [this, id] { facebookShare(id); }), {middleX, 318});
}

void PhotoAlbumLayer::onCloseBigPhoto(MenuItem& picture) {
    // The menu holds the picture, so it is removed after the shrinking; removing it earlier would
    // cut the animation off.
    picture.run(sequence(together(fadeOut(kZoomSeconds), scaleTo(kZoomSeconds, 0)),
                         call([this] { callPhotoMenu(); })));
}

void PhotoAlbumLayer::callPhotoMenu() {
    if (bigPhotoMenu) bigPhotoMenu->remove();
    // Clearing the pointer makes a second call harmless, as when a photo opens after another has
    // closed.
    bigPhotoMenu = nullptr;
}

void PhotoAlbumLayer::facebookShare(int id) {
    gameManager->bridge->c2d_goShare(id);
}

void PhotoAlbumLayer::onBackTobeagnLayer() {
    gameManager->screenId = ScreenId::Title;
    Screens::openTitle();
}

void PhotoAlbumLayer::keyBackClicked() {
    // onBackTobeagnLayer moves screenId on to the title, so a second press of the key does not
    // open the title again.
    if (gameManager->screenId == ScreenId::Album) onBackTobeagnLayer();
}
