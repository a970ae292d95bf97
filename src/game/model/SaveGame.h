#pragma once

#include "game/core/CoreModel.h"

#include <memory>
#include <string>
#include <vector>

namespace maid {

class Estate;
class GameDate;
class Maid;

// One game: its calendar, hired maids and owned estates, and what exists only while it
// is played (money, hearts, the maid and the estate on show).
class SaveGame : public CoreModel {
public:
    static constexpr std::string_view DEFAULT_SAVE_NAME { "save name" };

    SaveGame();

    std::string saveName { DEFAULT_SAVE_NAME };
    const std::shared_ptr<GameDate> gameDate;
    double money { 1200000 };
    int32_t hearts { 5 };
    std::vector<std::shared_ptr<Maid>> hiredMaids; // never holds null
    std::vector<std::shared_ptr<Estate>> estates; // in purchase order
    std::shared_ptr<Maid> currentMaid;
    std::shared_ptr<Estate> currentEstate;

    void credit(double amount, std::string_view reason);
    // Money may go below zero.
    void invoiceFor(double amount, std::string_view reason);
};

} // namespace maid
