#pragma once
// TZNMetaData: reads the live structure of the database (tables, columns,
// indices, keys) from the Firebird system tables into the same classes the
// program declares its schema with, so that both can be compared item by
// item. Open reads once; Close forgets, so the next Open reads afresh.

#include "db/zntable.h"

#include <functional>
#include <utility>
#include <vector>

class TZNDBProvider;

// The type of one domain as the system tables give it.
struct TZNMetaDataField {
    int FieldType = 0;
    int SubType = 0;
    int CharLength = 0;
    int Precision = 0;
    int Scale = 0;
    QString CollationName;
};

// The name of a column whose domain the system tables do not hold.
inline constexpr const char16_t *kUnsupportedDomain = u"nicht unterstützt";

// Gives the column the type of its domain: 7 smallint, 8 integer, 10 float,
// 12 date, 13 time, 14 char, 27 double, 35 timestamp, 37 varchar, 261 blob
// (sub-type 1: memo); the integer kinds 7, 8 and 16 with sub-type 1 are
// numeric, with 2 decimal, and any sub-type above 0 carries precision and
// scale. Other types stay znftNone. Without a domain: znftDomain with the
// domain name kUnsupportedDomain, which never compares as identical.
void ApplyDomainType(TZNField &field, const TZNMetaDataField *domain);

class TZNMetaData {
public:
    explicit TZNMetaData(TZNDBProvider *provider = nullptr);
    ~TZNMetaData();
    TZNMetaData(const TZNMetaData &) = delete;
    TZNMetaData &operator=(const TZNMetaData &) = delete;

    TZNDBProvider *ZNDBProvider() const { return FProvider; }
    void SetZNDBProvider(TZNDBProvider *provider);
    bool Opened() const { return FOpened; }
    // The live structure; empty until Open.
    TZNTables &Tables() { return FTables; }
    const TZNTables &Tables() const { return FTables; }

    // Reads the structure unless it is already read. Raises "ZNDBProvider
    // fehlt!" without a provider; a failing query passes its error on and
    // leaves the reader closed and empty.
    void Open();
    void Close();
    // The structure as XML lines (one <Table> element per table).
    QStringList MetaDataXML();
    // Opens, then writes the XML to the diagnosis log as element "Metadata".
    void LogXMLMetaData();

    // Objects holding on to the reader hear when it goes away.
    void AddFreeNotification(const void *client, std::function<void()> onFree);
    void RemoveFreeNotification(const void *client);

private:
    void Read(TZNDBProvider &provider);

    TZNDBProvider *FProvider = nullptr;
    bool FOpened = false;
    TZNTables FTables;
    std::vector<std::pair<const void *, std::function<void()>>> FFreeNotifications;
};
