#pragma once

#include "game/core/CoreModel.h"
#include "platform/runtime/LocalDate.h"

#include <memory>
#include <string>
#include <vector>

namespace maid {

class Estate;
class GameDate;
class Maid;
class Player;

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

    // Stored form. The label, player, time stamps, calendar, maids and estates are kept;
    // money, hearts and the current maid and estate are not.
    const std::shared_ptr<Player> player;
    pf::rt::LocalDate dateCreated { pf::rt::LocalDate::now() };
    pf::rt::LocalDate dateLastUpdated { pf::rt::LocalDate::now() };

    // Empties and refills the lists (same list objects), then recomputes the label. An
    // unreadable value, an estate the game cannot place or a number play cannot reach throws
    // and leaves the game part read.
    void readFrom(const Dynamic& record);
    // The record holds the label from before this write; the game then takes the new one.
    Dynamic serialize();
    // A game independent of this one, made from its record (so with fresh money and hearts).
    std::shared_ptr<SaveGame> copy();
    // The label: the calendar's short date, then the number of hired maids ("2013-01-01, 1 maids").
    std::string describeSaveName() const;
};

} // namespace maid
