#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "core/TextList.h"

/// Text that rolls up a darkened screen, line after line, until it is tapped. It covers every button beneath.
class WordRoll : public Menu {
public:
    WordRoll(const TextList& paragraphs, std::function<void()> onTap);

private:
    /// One step: now and then a new line appears, and all that have appeared rise.
    void wordsRoll();

    std::vector<Label*> rollLines;
    std::size_t revealedCount = 0;
    int rollTick = 0;
};
