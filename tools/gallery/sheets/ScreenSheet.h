#pragma once

#include "Gallery.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/controller/MessageController.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"

#include <cstdint>
#include <memory>

namespace gallery {

constexpr int32_t BRIDES_BAY = 71;

// A new game owning the estate at the site, begun from the game menu: its estate screen shows.
inline void startNewGameAt(int32_t site)
{
    using namespace maid;
    EventBus::requestGamePause.dispatch();
    EventBus::requestNewGame.dispatch();
    EventBus::requestPurchaseEstateAt.dispatch(Main::dataModel().MAP_LOCATION->getRowCast(site));
    EventBus::newGameStarted.dispatch(Main::saves->activeGame);
}

// Long enough for the notices of earlier sheets, six waiting at most, to have gone.
constexpr double NOTICES_GONE_SECONDS = 32;

// Shows the game's screen under the sheet once the notices that earlier sheets left queued
// have gone (for a minute at most) and the screen has faded in.
inline void showSettledScreen(Sheet& sheet)
{
    sheet.showScreens();
    auto main = std::static_pointer_cast<maid::Main>(sheet.app.stage()->getChildAt(0));
    const maid::MessageController& notices = *main->messageController;
    const int64_t giveUpAt = sheet.app.now() + 60'000;
    while ((notices.get_animating() || !notices.get_queue().empty()) && sheet.app.now() < giveUpAt)
        sheet.app.step();
    sheet.app.stepSeconds(0.6);
}

} // namespace gallery
