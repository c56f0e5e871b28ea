#pragma once

/// Destroys the game manager, the save store and the time client, so that their next use builds them anew as
/// at the start of the process. No scene may be left that uses them.
void resetSharedObjects();
