#pragma once

#include "core/Prelude.h"

/// Hears what happens in a page view. Pages count from the left, or from the top.
class QMVPageScrollViewDelegate {
public:
    virtual ~QMVPageScrollViewDelegate() = default;
    virtual void scrollViewPageClicked(int page) = 0;
    /// The view has come to rest on another page.
    virtual void scrollViewScrollEnd(int page) = 0;
};

/// A view that scrolls page by page, placed by its centre. Its owner sizes and fills the content.
class QMVPageScrollView : public ScrollView {
public:
    QMVPageScrollView(Size pageSize, int pageCount);

    static Ref<QMVPageScrollView> createGameScrollView(Size pageSize, int pageCount);

    /// Anything but vertical means horizontal. A vertical view starts at its top page.
    void setDirection(Direction direction) override;

    /// These two count from the left, or from the bottom.
    void scrollToPage(int page);
    int getCurPage() const { return pageAt(offset()); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    QMVPageScrollViewDelegate* pageDelegate = nullptr;

private:
    bool isVertical() const { return direction() == Direction::Vertical; }
    float along(Point point) const { return isVertical() ? point.y : point.x; }
    float pageLength() const { return isVertical() ? height() : width(); }
    Point offsetOf(int page) const;
    int pageAt(Point offset) const;
    /// The present page as the delegate counts.
    int reportedPage() const;
    /// Moves on a page after a drag of more than a fifth of one, and back otherwise.
    void snap();
    void onScrollEnd();

    int pageCount;
    int lastPage = 0;
    Point touchStartOffset;
    Timer pendingReport;
};
