#pragma once

#include "game/core/Signal.h"
#include "platform/runtime/Object.h"

#include <memory>

namespace maid {

class SaveGame;

// Buys an estate at a map site for the game being played and charges its value.
class PurchaseController : public pf::rt::Object, public std::enable_shared_from_this<PurchaseController> {
public:
    static constexpr std::string_view ALREADY_OWNED { "Could not purchase the estate, it is already owned." };

    std::shared_ptr<SaveGame> activeGame; // as read by the last request

    // A site the game already owns is refused with a message: a second estate there would
    // share the first one's id and residents.
    void onRequestPurchaseEstateAt(const Dynamic& payload);
    void setup();
};

} // namespace maid
