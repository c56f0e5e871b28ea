#pragma once

#include <vector>

#include "core/ZelUserDefault.h"
#include "widgets/PopUp.h"

/// Tells the player what became of the save file, over whatever screen runs, until it is got. Notices that
/// come while one is open wait for their turn.
class SaveNoticePopUp : public PopUp {
public:
    explicit SaveNoticePopUp(const SaveNotice& notice);

    /// Shows the notice now, or after those that wait already.
    static void show(const SaveNotice& notice);

    void keyBackClicked() override { close(); }

private:
    void close();

    bool staysUntilClosed;
    std::vector<SaveNotice> waiting;
};
