/*
 * Makes a scroll view rest on whole pages. A touch notes the offset it begins at; when it ends as
 * a drag, or is cancelled, snap chooses a page from that offset and scrollToPage glides there,
 * with a timer as long as the glide to tell the delegate. Inside, pages count from offset zero, at
 * the left or the bottom, and the count is turned round for the delegate of a vertical view.
 */
#include "widgets/QMVPageScrollView.h"

#include <algorithm>

#include "core/Numbers.h"

namespace {

constexpr float kScrollSpeed = 1000;  // Points a second.
constexpr float kTurningShare = 5;

}  // namespace

QMVPageScrollView::QMVPageScrollView(Size pageSize, int pageCount)
    : ScrollView(pageSize), pageCount(pageCount) {
    if (pageCount <= 0) logError("a page view needs at least one page");
    setPlacedByCorner(false);
    setAnchor(kCentre);
    ScrollView::setDirection(Direction::Horizontal);
}

Ref<QMVPageScrollView> QMVPageScrollView::createGameScrollView(Size pageSize, int pageCount) {
    return make<QMVPageScrollView>(pageSize, pageCount);
}

void QMVPageScrollView::setDirection(Direction direction) {
    ScrollView::setDirection(direction == Direction::Vertical ? direction : Direction::Horizontal);
    if (isVertical()) setOffset(offsetOf(pageCount - 1));
}

// Offsets run from zero downwards: with pages 600 long, page 2 lies at -1200.
Point QMVPageScrollView::offsetOf(int page) const {
    const float shift = -page * pageLength();
    return isVertical() ? Point(0, shift) : Point(shift, 0);
}

int QMVPageScrollView::pageAt(Point offset) const {
    // The fraction is dropped, so with pages 600 long an offset of -1199 is still page 1.
    return pageLength() > 0 ? saturatingAbs(truncateToInt(along(offset) / pageLength())) : 0;
}

int QMVPageScrollView::reportedPage() const {
    return isVertical() ? pageCount - getCurPage() - 1 : getCurPage();
}

void QMVPageScrollView::scrollToPage(int page) {
    if (page < 0 || page >= pageCount) return;
    pendingReport.cancel();
    const float seconds = distance(offset(), offsetOf(page)) / kScrollSpeed;
    scrollTo(offsetOf(page), seconds);
    if (page == lastPage) return;
    lastPage = page;
    pendingReport = after(seconds, [this] { onScrollEnd(); });
}

void QMVPageScrollView::onScrollEnd() {
    if (pageDelegate) pageDelegate->scrollViewScrollEnd(isVertical() ? pageCount - lastPage - 1 : lastPage);
}

bool QMVPageScrollView::onTouchBegan(const Touch& touch) {
    touchStartOffset = offset();
    return ScrollView::onTouchBegan(touch);
}

void QMVPageScrollView::onTouchMoved(const Touch& touch) {
    if (pageCount > 1) ScrollView::onTouchMoved(touch);
}

void QMVPageScrollView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    if (touch.isDragAlong(direction())) return snap();
    // A tap that stopped a glide must not leave the view between two pages.
    if (offset() != offsetOf(getCurPage())) scrollToPage(lastPage);
    if (pageDelegate) pageDelegate->scrollViewPageClicked(reportedPage());
}

void QMVPageScrollView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    snap();
}

void QMVPageScrollView::snap() {
    const int dragged = truncateToInt(along(offset() - touchStartOffset));
    const float enough = pageLength() / kTurningShare;
    // With pages 600 long, a drag to -121 turns to the next page and one to 121 to the page
    // before; 120 or less either way goes back.
    const int turn = dragged < -enough ? 1 : dragged > enough ? -1 : 0;
    // Without the inner max, a count of 0 would give clamp an upper bound below its lower one,
    // which is undefined. Page 0 is then refused by scrollToPage.
    scrollToPage(std::clamp(pageAt(touchStartOffset) + turn, 0, std::max(0, pageCount - 1)));
}
