/*
 * Fills a personality group row with its key and theme colour string, stored unchecked, and
 * returns the row.
 */
#include "game/dbvos/PersonalityGroupRow.h"

namespace maid {

PersonalityGroupRow& PersonalityGroupRow::init(int32_t id, std::string name, std::string themeColour)
{
    initKey(id, std::move(name));
    this->themeColour = std::move(themeColour);
    return *this;
}

} // namespace maid
