/*
 * A scroll view with the list's touch rank, a ready-made vertical set-up and a slower drag at its
 * ends.
 */
#include "widgets/KaScrollview.h"

#include "core/Names.h"

KaScrollview::KaScrollview(Size viewSize, Ref<Node> content) : ScrollView(viewSize, std::move(content)) {
    setTouchPriority(Priority::List);
}

Ref<KaScrollview> KaScrollview::create(Size viewSize, Ref<Node> content) {
    return make<KaScrollview>(viewSize, std::move(content));
}

Ref<KaScrollview> KaScrollview::createList(Size viewSize, float contentHeight) {
    auto list = create(viewSize);
    list->content()->setSize({viewSize.width, contentHeight});
    list->setDirection(Direction::Vertical);
    list->setPlacedByCorner(false);
    list->setAnchor(kCentre);
    // Offsets count from the bottom: a view 400 high over content of 1000 starts at -600, which
    // brings the content's top into view.
    list->setOffset({0, viewSize.height - contentHeight});
    return list;
}

Point KaScrollview::draggedOffset(Point move) const {
    const Point now = offset();
    if (now.y >= maxOffset().y || now.y <= minOffset().y) move.y /= 2;
    return now + move;
}
