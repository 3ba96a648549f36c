#pragma once

// Everything the library has loaded. Its users reach it only through Katalog.h.

#include "ombrell/MatTable.h"

#include <QStringList>

struct MatDataSet
{
    explicit MatDataSet(const CString& shortCode) : root(nullptr, shortCode) {}

    CMatTable root;
    CString folder;
    QStringList categories;
};

struct MatRecordInfo
{
    CString key;
    CMatTable* dataSet = nullptr; ///< The root of the data set that defines it; null while none uses the key.
    bool isArticle = false;
    CString text;
    CString number;
    CString unit;
};

class MatStore
{
public:
    /// Loads the catalogue on first use.
    static MatStore& instance();

    CMatTable* current = nullptr; ///< The root of the current data set.
    QStringList errors;
    int revision = 0;

    void reload();
    CMatTable* addDataSet(const CString& folder);

    const std::vector<MatDataSet*>& installed() const { return m_installed; }
    /// The installed data sets, the current one first.
    std::vector<MatDataSet*> searchOrder() const;
    MatDataSet* findDataSet(const CString& shortCode) const;
    /// The data set of that short code; one that was never installed is made as a stand-in.
    MatDataSet& dataSet(const CString& shortCode);

    /// The record of a key, which is numbered when it is first met. Numbers are never reused.
    MatRecord record(const CString& key);
    MatRecord findUsedRecord(const CString& key) const;
    const MatRecordInfo& info(MatRecord record) const;

private:
    MatStore();

    void markUsed(MatRecord record, CMatTable& root);
    void indexRecords(const CMatTable& table, CMatTable& root);
    void indexArticles(MatDataSet& dataSet);

    std::unordered_map<CString, std::unique_ptr<MatDataSet>> m_dataSets; ///< by case-folded short code
    std::vector<MatDataSet*> m_installed;
    std::vector<MatRecordInfo> m_records;
    std::unordered_map<CString, MatRecord> m_byKey;
    std::unordered_map<CString, MatRecord> m_usedByFoldedKey;
};
