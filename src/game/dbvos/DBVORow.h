#pragma once

#include "game/interfaces/IDBVORow.h"
#include "game/interfaces/IDBVOsModel.h"

#include <string>

namespace maid {

// What every row class shares: the key, the name column and the data model.
// The model is not owned: the model owns the tables and they own the rows.
class DBVORow : public IDBVORow {
public:
    std::string name;

    int32_t get_id() const override { return m_id; }
    int32_t set_id(int32_t id) { return m_id = id; }

    // Null once the data model is gone; references then resolve to nothing.
    std::shared_ptr<IDBVOsModel> get_dbvos() const { return m_dbvos.lock(); }
    std::shared_ptr<IDBVOsModel> set_dbvos(std::shared_ptr<IDBVOsModel> dbvos) override
    {
        m_dbvos = dbvos;
        return dbvos;
    }

protected:
    explicit DBVORow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : m_dbvos(dbvos)
    {
    }

    // The first two columns of every row's init.
    void initKey(int32_t id, std::string rowName)
    {
        set_id(id);
        name = std::move(rowName);
    }

private:
    int32_t m_id { 0 };
    std::weak_ptr<IDBVOsModel> m_dbvos;
};

} // namespace maid
