#pragma once

#include "game/interfaces/IDBVORow.h"
#include "game/interfaces/IDBVOTable.h"
#include "game/interfaces/IDBVOsModel.h"

#include <stdexcept>
#include <vector>

namespace maid {

// The form of every content table: the rows of one row class, built once from the literal
// rows of the table's addRows, found by id with a linear scan (ids may skip).
// The data model is not owned: it owns the table.
template <class Row> class DBVOTable : public IDBVOTable {
public:
    using RowList = std::vector<std::shared_ptr<IDBVORow>>;

    explicit DBVOTable(const std::shared_ptr<IDBVOsModel>& dbvos)
        : m_dbvos(dbvos)
    {
    }

    // The row of that id as the table's row class; null when absent or of another class.
    std::shared_ptr<Row> getRowCast(int32_t id) const { return std::dynamic_pointer_cast<Row>(getRow(id)); }

    // The first row added with that id, or null.
    std::shared_ptr<IDBVORow> getRow(int32_t id) const override
    {
        for (const auto& row : m_rowList) {
            if (row->get_id() == id)
                return row;
        }
        return nullptr;
    }

    std::string_view get_rowType() const override { return Row::ROW_TYPE; }
    virtual std::string_view get_tableName() const = 0;

    // A new list on every read, holding the table's own rows in table order.
    RowList get_rowList() const { return m_rowList; }

    std::shared_ptr<IDBVOsModel> get_dbvos() const { return m_dbvos.lock(); }
    std::shared_ptr<IDBVOsModel> set_dbvos(std::shared_ptr<IDBVOsModel> dbvos) override
    {
        m_dbvos = dbvos;
        return dbvos;
    }

    // Gives the row the table's data model and appends it; a repeated id is appended too.
    std::shared_ptr<IDBVORow> index(std::shared_ptr<IDBVORow> row)
    {
        if (!row)
            throw std::runtime_error("Cannot add a null row to the table " + std::string(get_tableName()));
        row->set_dbvos(get_dbvos());
        m_rowList.push_back(row);
        return row;
    }

    // Builds the rows afresh; rows taken out earlier stay usable but leave the table.
    DBVOTable& init()
    {
        m_rowList = {};
        addRows();
        return *this;
    }

protected:
    // One row in the row class's init order: id, name, then the class's own columns.
    template <class... Columns> void add(Columns&&... columns)
    {
        auto row = std::make_shared<Row>(get_dbvos());
        row->init(std::forward<Columns>(columns)...);
        index(std::move(row));
    }

private:
    virtual void addRows() = 0;

    RowList m_rowList;
    std::weak_ptr<IDBVOsModel> m_dbvos;
};

} // namespace maid
