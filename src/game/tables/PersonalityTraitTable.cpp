/*
 * Twenty traits, four per Personality Group, each with efficiency and warmth modifiers from -0.5
 * to 0.5; ids run from 1, so id 0 returns null.
 */
#include "game/tables/PersonalityTraitTable.h"

namespace maid {

void PersonalityTraitTable::addRows()
{
    // id, name, groupId, efficiencyModifier, warmthModifier
    add(1, "Inventive", 0, -0.3, 0.3);
    add(2, "Curious", 0, -0.3, 0.2);
    add(3, "Consistent", 0, 0.5, -0.1);
    add(4, "Cautious", 0, 0.25, -0.2);
    add(5, "Efficient", 1, 0.5, -0.4);
    add(6, "Organised", 1, 0.4, -0.3);
    add(7, "Easy Going", 1, -0.4, 0.3);
    add(8, "Careless", 1, -0.5, 0.4);
    add(9, "Outgoing", 2, -0.3, 0.3);
    add(10, "Energetic", 2, 0.5, 0.5);
    add(11, "Solitary", 2, 0.25, -0.5);
    add(12, "Reserved", 2, -0.2, -0.3);
    add(13, "Friendly", 3, 0.1, 0.2);
    add(14, "Compassionate", 3, -0.2, 0.4);
    add(15, "Cold", 3, 0.1, -0.3);
    add(16, "Unkind", 3, -0.3, -0.5);
    add(17, "Sensitive", 4, -0.3, -0.2);
    add(18, "Nervous", 4, -0.5, -0.3);
    add(19, "Secure", 4, 0.25, 0.2);
    add(20, "Confident", 4, 0.5, 0.3);
}

} // namespace maid
