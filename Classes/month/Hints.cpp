/*
 * Looks up a numbered hint in a property list and shows its text in a pop-up over the given
 * screen.
 */
#include "month/Hints.h"

#include "core/DaxUtils.h"
#include "core/GameManager.h"
#include "core/Resources.h"
#include "widgets/PopUp.h"

void showUnlockHint(Node& screen, const std::string& list, int key, std::function<void()> onClose) {
    constexpr int kHintZ = 200;
    const std::string path = GameManager::shareGameManager()->AddBoy(KaPoint::LP(list));
    logDebug("tagstr is {}", key);
    const Value& hint = propertyList(path)[std::to_string(key)];
    // A missing hint is logged, but does not end the function.
    if (!hint.isText()) logError("{} has no hint for {}", path, key);
    screen.add(PopUp::withText(DaxUtils::m_replace(hint.text(), "\n", "\\n"), std::move(onClose)), kHintZ);
}
