#pragma once

#include "game/controller/ActiveGameController.h"

namespace maid {

// Moves a hired maid to the current estate, whether or not it has a free room.
class TransferController : public ActiveGameController {
public:
    // Hears only the transfer request: the game is read afresh at each request.
    void setup() override;
    void onRequestTransferMaidToCurrentEstate(const Dynamic& payload);
};

} // namespace maid
