#pragma once

#include <vector>

#include "core/Screens.h"
#include "core/girlsObject.h"
#include "shop/Mission.h"

/// The hub's missions: it keeps the first ten that are unclaimed, lists them on request, and pays for those
/// whose goal is met.
class gametask : public MissionBoard, public girlsObject {
public:
    bool init() override;
    void keyBackClicked() override;

    bool hasOpenMissions() const override { return !missionArr.empty(); }
    bool DetectionMisson() override;
    void show() override;

    /// The open missions, those that are met first.
    std::vector<Mission> missionArr;

private:
    void initWingArr();
    /// Reads the open missions anew.
    void initData();
    /// Whether the goal of the mission with this tag is met.
    bool detectionmissons(int tag) const { return isMissionMet(tag, *player, wingArr); }

    void addRows(Node& panel);
    /// Fills the row of a mission.
    void inittheMenu(Node& row, const Mission& mission);

    /// Claims a mission.
    void MissionDone(const Mission& mission);
    /// Says what the claim paid.
    void alertkuangwithGold(int coins);
    /// Closes that pop-up and lists the missions anew.
    void alertQiut();
    /// Closes the list.
    void quite();
    void removeList();

    TextList wingArr;
    Weak<Node> listMask;
};
