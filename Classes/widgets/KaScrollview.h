#pragma once

#include "core/Prelude.h"

/// The scrolling list. It sees touches before the `ScrollMenu`s inside it, and beyond its top and bottom it
/// follows the finger at half speed.
class KaScrollview : public ScrollView {
public:
    explicit KaScrollview(Size viewSize, Ref<Node> content = nullptr);

    static Ref<KaScrollview> create(Size viewSize, Ref<Node> content = nullptr);

    /// A vertical list that is placed by its centre and shows its top.
    static Ref<KaScrollview> createList(Size viewSize, float contentHeight);

    /// Adds a node to the content, placed by its bottom-left corner, and returns it.
    template <class T>
    T* addRow(const Ref<T>& row, Point corner, int z = 0) {
        row->setAnchor(kBottomLeft);
        return content()->add(row, corner, z);
    }

protected:
    Point draggedOffset(Point move) const override;
};
