#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

// What a player could tell by looking at the screen.

/// Every node of type T at or below `root`, in drawing order, visible or not.
template <class T>
void collect(Node& root, std::vector<T*>& found) {
    if (auto* match = dynamic_cast<T*>(&root)) found.push_back(match);
    for (const auto& child : root.children()) collect(*child, found);
}

/// Every node of type T in the running scene and its message boxes.
template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    if (director().scene()) collect(*director().scene(), found);
    collect(director().overlay(), found);
    return found;
}

/// The frontmost node of type T; null if there is none.
template <class T>
T* find() {
    const std::vector<T*> all = findAll<T>();
    return all.empty() ? nullptr : all.back();
}

/// The class name of the running screen, such as "MainLayer".
std::string screenName();

/// Whether a node shows this file or frame. The folders in front of a file's name may be left out.
bool showsPicture(const Node& node, std::string_view picture);

/// The visible nodes that show a picture.
std::vector<Node*> findPictures(std::string_view picture);
bool seesPicture(std::string_view picture);

/// The texts and numbers that are visible.
std::vector<std::string> visibleTexts();
/// Whether one of them contains `text`.
bool seesText(std::string_view text);

/// The buttons that a finger would reach now: enabled, in view and under no mask. In drawing order.
std::vector<MenuItem*> reachableButtons();
/// The `nth` of them, from 0, that shows a picture; null if there is none.
MenuItem* findButton(std::string_view picture, int nth = 0);

/// Where a node leaves paint, in window points: the box around the opaque pixels of a sprite's picture, or
/// around the lines of a label, or the box of a number. Empty for a node that draws none of these.
Rect paintedBox(const Node& node);
/// The same for a node and whatever is visible below it.
Rect paintedTreeBox(const Node& node);

/// The middle of what is visible of a node.
Point touchPoint(const Node& node);

/// The layer that takes whatever touch no button takes; null if there is none.
Layer* frontLayer();
