/*
 * Tears down the shared objects in a fixed order, with the save store last.
 */
#include "core/Shared.h"

#include "core/GameManager.h"
#include "core/GrantLedger.h"
#include "core/ZelUserDefault.h"
#include "core/getTimeFromServer.h"

void resetSharedObjects() {
    getTimeFromServer::reset();
    GameManager::reset();
    GrantLedger::reset();
    ZelUserDefault::reset();
}
