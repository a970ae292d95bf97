#pragma once

#include "game/core/CoreModel.h"

namespace maid {

// The player's two settings, kept in the settings store.
class Settings : public CoreModel {
public:
    bool showDebugInfo { false };
    bool scaleToFit { false };

    // Each setting is on only when its stored text is exactly "true"; a missing one is off.
    void readFrom(const Dynamic& record);
    Dynamic serialize() const;
};

} // namespace maid
