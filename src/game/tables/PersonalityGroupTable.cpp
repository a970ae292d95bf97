/*
 * Five personality groups, ids 0 to 4, each with a hex colour string; Personality Trait rows name
 * their group by these ids.
 */
#include "game/tables/PersonalityGroupTable.h"

namespace maid {

void PersonalityGroupTable::addRows()
{
    // id, name, themeColour
    add(0, "Openess", "0xC9DAF8");
    add(1, "Conscientiousness", "0xFCE5CD");
    add(2, "Extraversion", "0xD9D9D9");
    add(3, "Agreeableness", "0xD9EAD3");
    add(4, "Neuroticism", "0xEAD1DC");
}

} // namespace maid
