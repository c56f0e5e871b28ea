/*
 * Puts a save notice into words and shows it in the overlay, one pop-up at a time. The wording
 * depends on the kind of notice and, for a restore or a loss, on which files were kept. While a
 * pop-up is open, show only adds to its queue; close then opens the next notice and hands it the
 * rest, so the queue passes from one pop-up to the next.
 */
#include "widgets/SaveNoticePopUp.h"

#include "core/Resources.h"

namespace {

/// What a notice says: its heading, and the text under it.
struct Wording {
    std::string heading;
    std::string text;
};

// A copy that holds no game is kept aside as a damaged one is, but it may be whole: the words say either.
// A notice whose list of kept files does not fit its restore or loss, as one from a note changed by hand, is
// told without the names of any files.

Wording restoredWording(const SaveNotice& notice) {
    using Kept = SaveNotice::Kept;
    // This may be empty. An empty value equals neither None nor Save, so it falls through to the
    // last wording, which names no kept file.
    const std::optional<Kept> kept = notice.whatIsKept();
    if (kept == Kept::None) {
        return {"Save restored",
                fmt::format("Your save in {} is missing, so the game goes on from its copy.", notice.folder)};
    }
    // The first name is read below without a check, so this relies on whatIsKept answering Save
    // only when the list holds a name.
    if (kept == Kept::Save) {
        return {"Save restored",
                fmt::format("Your save is damaged, so the game goes on from its copy. The damaged save is "
                            "kept in {} as {}.",
                            notice.folder, notice.keptAs[0])};
    }
    // Reached when nothing fits, and also for Copy and SaveAndCopy, which make no sense for a
    // restore.
    return {"Save restored", fmt::format("Your save in {} is damaged or missing, so the game goes on from "
                                         "its copy. Any damaged file is kept there.",
                                         notice.folder)};
}

Wording lostWording(const SaveNotice& notice) {
    using Kept = SaveNotice::Kept;
    const std::vector<std::string>& kept = notice.keptAs;
    // An empty answer is treated as None, and both leave the switch for the wording below it. The
    // other cases index the list unchecked: one name for Copy or Save, two for SaveAndCopy.
    switch (notice.whatIsKept().value_or(Kept::None)) {
        case Kept::Copy:
            return {"Save lost",
                    fmt::format("Your save is missing, and its copy holds no game or is "
                                "damaged, so the game starts anew. The copy is kept in {} as {}.",
                                notice.folder, kept[0])};
        case Kept::Save:
            return {"Save lost", fmt::format("Your save is damaged, and it has no copy, so the game starts "
                                             "anew. The damaged save is kept in {} as {}.",
                                             notice.folder, kept[0])};
        case Kept::SaveAndCopy:
            return {"Save lost", fmt::format("Your save is damaged, and its copy holds no game or is "
                                             "damaged, so the game starts anew. Both are kept in {} as {} "
                                             "and {}.",
                                             notice.folder, kept[0], kept[1])};
        case Kept::None:  // Nothing fits a loss, which keeps a file at least: no file is named.
            break;
    }
    return {"Save lost", fmt::format("Your save in {} and its copy are damaged or missing, so the game "
                                     "starts anew. Any damaged file is kept there.",
                                     notice.folder)};
}

Wording unreadableWording(const SaveNotice& notice) {
    // This opening stops in the middle of a sentence, after "so it ", and both endings below
    // complete it. A new ending has to begin with a verb, as "goes on" and "starts anew" do.
    const std::string cause =
        fmt::format("The game cannot read {} in {} ({}), so it ", notice.file, notice.folder, notice.reason);
    if (notice.fromCopy) {
        return {"Cannot read save", cause +
                                        "goes on from a copy. Your progress is not kept until that file "
                                        "can be read; the game tries again when it next starts."};
    }
    return {"Cannot read save", cause +
                                    "starts anew. Your files are left as they are, and your progress is "
                                    "not kept until they can be read; the game tries again when it next "
                                    "starts."};
}

Wording wordingOf(const SaveNotice& notice) {
    using Kind = SaveNotice::Kind;
    switch (notice.kind) {
        case Kind::RestoredFromCopy:
            return restoredWording(notice);
        case Kind::StartedAfresh:
            return lostWording(notice);
        case Kind::NotSaving:
            return {"Not saving", fmt::format("Your progress is not being kept: the game cannot write to {} "
                                              "({}). You may play on, and you will be told when saving "
                                              "works again.",
                                              notice.folder, notice.reason)};
        case Kind::NotCopying:
            return {"Copy not saved",
                    fmt::format("Your progress is saved, but the game cannot write its copy "
                                "to {} ({}). You may play on, and you will be told when "
                                "that works again.",
                                notice.folder, notice.reason)};
        case Kind::SavingAgain:
            return {"Saving again",
                    fmt::format("The game can write to {} again, and keeps your progress.", notice.folder)};
        case Kind::CannotRead:
            return unreadableWording(notice);
    }
    // Each kind named above returns from the switch, so only some other value gets here, and its
    // notice has neither heading nor text.
    return {};
}

}  // namespace

// The notice itself is not kept, only its words on the panel and the flag that close needs later.
SaveNoticePopUp::SaveNoticePopUp(const SaveNotice& notice)
    : PopUp(kTallPanel, Priority::Notice), staysUntilClosed(notice.staysUntilClosed()) {
    loadSharedSheets();  // It may come before the title, which loads them.
    const Wording wording = wordingOf(notice);
    addNotice(wording.heading, wording.text);
    // The button goes through close, as the back key does, rather than through addClosingButton,
    // so that either way the save store is told and the next notice opens.
    addButton(kGotItButton, middleButton(), [this] { close(); });
}

void SaveNoticePopUp::show(const SaveNotice& notice) {
    for (const auto& child : director().overlay().children()) {
        // The overlay can hold other nodes too, such as message boxes, so the cast picks out an
        // open notice. Its queue is in order of arrival.
        if (auto* open = dynamic_cast<SaveNoticePopUp*>(child.get())) return open->waiting.push_back(notice);
    }
    director().overlay().add(make<SaveNoticePopUp>(notice));
}

void SaveNoticePopUp::close() {
    remove();
    // Only a notice that has to stay until the player closes it is reported back to the store.
    if (staysUntilClosed) ZelUserDefault::shared()->noticeClosed();
    if (waiting.empty()) return;
    auto next = make<SaveNoticePopUp>(waiting.front());
    // The rest is handed on before the new pop-up joins the overlay, so later notices line up
    // behind it. With A open and B and C waiting, closing A opens B with C in its queue.
    next->waiting.assign(waiting.begin() + 1, waiting.end());
    director().overlay().add(next);
}
