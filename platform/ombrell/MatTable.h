#pragma once

// The library's own view of a table. Its users know tables only through Katalog.h.

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

/// How deep tables and included files may nest: far beyond any real catalogue, it ends files that include one another.
inline constexpr int kMatMaxDepth = 24;

class CMatTable
{
public:
    struct Reference
    {
        MatRecord record;
    };
    using Cell = std::variant<std::monostate, double, CString, Reference>;
    using Row = std::vector<Cell>;

    CMatTable(CMatTable* parent, CString name) : parent(parent), name(std::move(name)) {}

    CMatTable* const parent; ///< Null for the root of a data set, whose name is the short code.
    CString name;
    CString title;
    MatRecord ownerRecord = 0;
    bool installed = false;
    std::vector<MatRecord> records;
    std::unordered_map<MatRecord, std::vector<Row>> rows;
    std::vector<CMatTable*> listed;
    CMatTable* defaultTable = nullptr;

    /// The installed sub-table of that name, or null.
    CMatTable* findChild(const CString& childName) const;
    /// The sub-table of that name; one that was never installed is made as a stand-in.
    CMatTable& child(const CString& childName);
    const Cell* cell(MatRecord record, int row, int column) const;
    /// Turns the table and all below it into stand-ins. They are kept, because projects point to them.
    void uninstall();

private:
    std::unordered_map<CString, std::unique_ptr<CMatTable>> m_children; ///< by case-folded name
};
