/*
 * Builds every content table in a fixed order and registers each one for lookup by row type.
 * create makes the model shared before init runs, because build hands shared_from_this to every
 * table. selectTable scans the registered tables in order, and retrieve uses it to reach a row by
 * its type and id.
 */
#include "game/dbvos/DBVOsModel.h"

#include "game/interfaces/IDBVORow.h"

#include <stdexcept>

namespace maid {

std::shared_ptr<DBVOsModel> DBVOsModel::create()
{
    // The private Key makes create the only way to construct the model, and init can only run
    // after an owning shared pointer exists.
    auto model = std::make_shared<DBVOsModel>(Key {});
    model->init();
    return model;
}

template <class Table> void DBVOsModel::build(std::shared_ptr<Table>& field)
{
    // A table is registered only after its init, so while it fills its rows, selectTable cannot
    // find it or any table built later.
    auto table = std::make_shared<Table>(shared_from_this());
    table->init();
    index(table);
    field = std::move(table);
}

void DBVOsModel::init()
{
    build(PERSONALITY_TRAIT);
    build(PERSONALITY_GROUP);
    build(WORK_ETHIC_GROUP);
    build(WORK_ETHIC);
    build(NAME);
    build(GENDER);
    build(REGION);
    build(CONSTANT);
    build(SKILL);
    build(AGENCY);
    build(ASSET);
    build(HAIR_TYPE);
    build(HAIR_COLOUR);
    build(STRING_CONSTANT);
    build(ESTATE_TYPE);
    build(TEXT);
    build(MAP);
    build(MAP_LOCATION);
    build(ESTATE_TASK);
    build(ESTATE_TASK_SIZE);
    build(OUTFIT_TYPE);
    build(OUTFIT_COLOUR);
    build(BOOLEAN);
    build(CHARACTER);
    // This is reached only once every build has returned; a throw leaves the flag false.
    m_loaded = true;
}

std::shared_ptr<IDBVOTable> DBVOsModel::index(std::shared_ptr<IDBVOTable> table)
{
    if (!table)
        throw std::runtime_error("Cannot register a null table in the data model");
    // The table was already given the model at construction; it is given the model again here.
    table->set_dbvos(shared_from_this());
    m_tableList.push_back(table);
    return table;
}

std::shared_ptr<IDBVOTable> DBVOsModel::selectTable(std::string_view rowType) const
{
    for (const auto& table : m_tableList) {
        // A linear scan that returns the first match, so a table registered twice is found only
        // through its first entry.
        if (table->get_rowType() == rowType)
            return table;
    }
    return nullptr;
}

std::shared_ptr<IDBVORow> DBVOsModel::retrieve(int32_t id, std::string_view rowType) const
{
    auto table = selectTable(rowType);
    // A row type with no table gives null; a missing id is left to the table's getRow.
    return table ? table->getRow(id) : nullptr;
}

} // namespace maid
