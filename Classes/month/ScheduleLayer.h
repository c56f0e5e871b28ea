#pragma once

#include <array>
#include <string>

#include "core/KALayer.h"
#include "core/girlsObject.h"

/// The plan: four weeks round a wheel, each filled from drawers that slide up from below.
class ScheduleLayer : public KALayer, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<ScheduleLayer>(); }

    bool init() override;
    void keyBackClicked() override;

private:
    void addHealth();
    void addCommands();
    void addWeeks(Node& wheel);
    Ref<MenuItem> createSelectButton(int week);
    void planWeek(int week, int activity);

    /// A tap on a week: the drawer of categories opens.
    void functionSelectDay(int week);
    void showSelectMenu();
    void hideSelectMenu();
    /// A tap on rest or on the outing, which need no second drawer.
    void selectAtOnce(int activity);
    /// Opens the drawer of lessons or that of jobs.
    void selectClass(bool lessons);
    Ref<MenuItem> makeActivityButton(int activity);
    /// What a week of the activity pays now; a price is negative.
    int getMoneyOfClass(int activity) const;
    void selectSubject(int activity);
    /// A tap on a locked lesson or job says how to unlock it.
    void functiononUnlock(int activity);
    void onCloseSelectClass();

    bool canRepeatLastMonth() const;
    /// Copies last month's plan.
    void functiononLast();
    /// The cancel button.
    void functiononBack();
    /// Starts the month, if all four weeks are planned.
    void onNext();

    const SheetHolder sheets{"textures/ScheduleLayerCommon_2.plist", "textures/ScheduleLayerCommon.plist",
                             KaPoint::LP("textures/ScheduleLayer.plist")};
    std::array<MenuItem*, kWeeksPerMonth> weekButtons{};
    int selectedWeek = 0;
    Weak<Layer> categoryPanel;
    Weak<Layer> classPanel;
};
