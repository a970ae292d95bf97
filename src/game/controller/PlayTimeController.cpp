/*
 * Defines the play-time switch, off when the program starts.
 */
#include "game/controller/PlayTimeController.h"

namespace maid {

bool PlayTimeController::playtime = false;

} // namespace maid
