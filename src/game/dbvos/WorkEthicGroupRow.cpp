/*
 * Fills a work ethic group row with its key and theme colour string, returning the row so calls
 * can chain.
 */
#include "game/dbvos/WorkEthicGroupRow.h"

namespace maid {

WorkEthicGroupRow& WorkEthicGroupRow::init(int32_t id, std::string name, std::string themeColour)
{
    initKey(id, std::move(name));
    this->themeColour = std::move(themeColour);
    return *this;
}

} // namespace maid
