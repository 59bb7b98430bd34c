#pragma once
// IzdKvLinker: writes the mail product's record links. Every kind of record
// has a type code (10 address, 20 contact person, 30 task, 40 appointment,
// 50 contact log entry, 60 e-mail, 70 document, 80 text template, 90
// project, 100 sales or purchase document, 110 article, 120 open item, 130
// payment); the source's code names its link table ("EMAILSZUORD") and
// source column ("EMAILSLFDNR"), the row holds the target's number and code,
// MASTER (1 on the first link a source record got) and TEXT.
//
//   auto linker = NewKvLinker(provider);
//   linker->SetQuelleLfdnr(mail); linker->SetQuellTyp(60);
//   linker->SetZielLfdnr(address); linker->SetZielTyp(10);
//   bool done = false;
//   linker->InsertLink(done);
//
// The operations never raise: each answers 0, or E_UNEXPECTED when anything
// failed (its message is lost). InsertLink alone answers a database error
// as "not succeeded" with the message in GetLastError. Values reach the
// statements as parameters; only the table and column names of the codes
// above become statement text. A statement runs in the provider's open
// transaction, or in one of its own when none is open.

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class TZNDBProvider;

using TKvStatus = quint32;
inline constexpr TKvStatus S_OK = 0;
inline constexpr TKvStatus E_UNEXPECTED = 0x8000FFFF;

// The link table and its source column of a type code; empty for another code.
QString GetLinkTablename(int type);
QString GetLinkFieldname(int type);

class IzdKvLinker {
public:
    virtual ~IzdKvLinker() = default;

    virtual int GetQuelleLfdnr() const = 0;
    virtual int GetZielLfdnr() const = 0;
    virtual int GetQuellTyp() const = 0;
    virtual int GetZielTyp() const = 0;
    virtual QString GetLinkText() const = 0;
    virtual void SetQuelleLfdnr(int value) = 0;
    virtual void SetZielLfdnr(int value) = 0;
    virtual void SetQuellTyp(int value) = 0;
    virtual void SetZielTyp(int value) = 0;
    virtual void SetLinkText(const QString &value) = 0;

    // The message of the last failed InsertLink.
    virtual TKvStatus GetLastError(QString &text) = 0;
    // The four numbers 0, the text empty; LastError stays.
    virtual TKvStatus Clear() = 0;
    virtual TKvStatus LinkExists(bool &exists) = 0;
    // No link when source or target is 0 ("Quelle oder Ziel ist 0"); no
    // duplicate test.
    virtual TKvStatus InsertLink(bool &succeeded) = 0;
    // Each item as target in turn, up to the first that fails.
    virtual TKvStatus InsertLinks(const std::vector<qint64> &targets, bool &succeeded) = 0;
    // Every link of the source record copied to the record ZielLfdnr.
    virtual TKvStatus CopyLink() = 0;
    virtual TKvStatus DeleteLink() = 0;
    // The source's links of type ZielTyp (an e-mail's address links take its
    // contact-person links along).
    virtual TKvStatus DeleteAllTypedLinks() = 0;
    virtual TKvStatus DeleteAllLinks() = 0;
    // The source's links of that type; 0: of every type.
    virtual TKvStatus GetLinkCount(int zielTyp, int &count) = 0;
    // The moment into the column of every record of the table the source
    // links to with that type.
    virtual TKvStatus UpdateContactField(const QString &tableName, const QString &fieldName, int zielTyp,
                                         const QDateTime &moment) = 0;
    virtual TKvStatus UpdateAddressContactField(const QString &fieldName, const QDateTime &moment) = 0;
    virtual TKvStatus UpdateCPContactField(const QString &fieldName, const QDateTime &moment) = 0;
    // A contact log entry for every address the source links to, unless an
    // equal one exists; an e-mail source is linked to each of them. A null
    // date is now; an Anlass of a single tab and an empty Kontaktart are NULL.
    virtual TKvStatus NewAddressContact(const QString &anlass, const QString &kontaktart, const QDateTime &datum,
                                        int prioritaet, const QString &eingangAusgang, const QString &mitarbeiter) = 0;
    // Every address the source links to joins each group, unless it is in it;
    // per address all or none.
    virtual TKvStatus NewAddressGrouplinks(const std::vector<qint64> &groups, qint64 benutzerLfdnr) = 0;
};

std::shared_ptr<IzdKvLinker> NewKvLinker(TZNDBProvider &provider);
