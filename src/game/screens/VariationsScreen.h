#pragma once

#include "game/screens/Screen.h"

#include <memory>
#include <vector>

namespace maid {

class IconButtonUI;
class MaidUI;

// A preview of maid looks: three rows of seven figures, each dressed by stepping an index
// through the outfit, hair and accessory choices. Reached with the V key only.
class VariationsScreen : public Screen {
public:
    static constexpr int ROWS = 3;
    static constexpr int COLUMNS = 7;

    void setup() override;
    // Replaces the figures made before with a new grid.
    virtual void createMaidGrid();

    std::shared_ptr<IconButtonUI> backButton;
    std::vector<std::shared_ptr<MaidUI>> avatars;
};

} // namespace maid
