/*
 * Turns table, column, join and filter text into four select statements and runs them to find a
 * row's key by its place in the ID order. Setters store their part and call PrepareNav, which
 * writes the texts into the provider's queries. The key methods fetch a query through Prepared,
 * bind the current ID where they look for a neighbour, and let ReadKey run it. A key of 0 means no
 * row, and Prior and Next then fall back to the ends.
 */
#include "db/sqlsingleds.h"

#include "base/assertion.h"
#include "base/onerror.h"
#include "db/dataset.h"

TSQLSingleDS::TSQLSingleDS() = default;

TSQLSingleDS::~TSQLSingleDS() = default;

void TSQLSingleDS::SetKeyFeld(const QString &name)
{
    FKeyFeld = name;
    PrepareNav();
}

void TSQLSingleDS::SetIDFeld(const QString &name)
{
    FIDFeld = name;
    PrepareNav();
}

void TSQLSingleDS::SetIDCollate(const QString &collation)
{
    FIDCollate = collation;
    PrepareNav();
}

void TSQLSingleDS::SetTabellenname(const QString &name)
{
    FTabellenname = name;
    PrepareNav();
}

// Statements built before the join text was set would leave it out.
void TSQLSingleDS::SetFromAddon(const QString &text)
{
    FFromAddon = text;
    PrepareNav();
}

void TSQLSingleDS::SetFilter(const QString &condition)
{
    FFilter = condition;
    PrepareNav();
}

void TSQLSingleDS::SetZNDBProvider(TZNDBProvider *provider)
{
    FProvider = provider;
    // Queries made by the former provider go together with their texts, so that none of them is
    // run or shown later; with a null provider the slots stay empty and Prepared throws.
    for (auto &query : FQueries)
        query.reset();
    for (QString &text : FTexts)
        text.clear();
    if (FProvider)
        for (auto &query : FQueries)
            query = FProvider->GetZNDBQuery(QString(), false);
    PrepareNav();
}

void TSQLSingleDS::SetLoading(bool loading)
{
    // While this is true the setters only store, so several changes cost one build and no
    // half-changed combination is prepared.
    FLoading = loading;
    if (!loading)
        PrepareNav();
}

void TSQLSingleDS::PrepareNav()
{
    if (FLoading || !FProvider || FKeyFeld.isEmpty() || FIDFeld.isEmpty() || FTabellenname.isEmpty())
        return;
    Assert(FIDFeld != FKeyFeld, QStringLiteral("ID und Key dürfen nicht identisch sein!"));
    const QString &t = FTabellenname;
    // The collation follows the column wherever it is compared or aggregated, but stays out of the
    // parameter's name, which is plain FIDFeld.
    const QString i = FIDCollate.isEmpty() ? FIDFeld : FIDFeld + QStringLiteral(" collate ") + FIDCollate;
    const QString from = t + u' ' + FFromAddon;
    const QString andFilter = FFilter.isEmpty() ? QString() : QStringLiteral(" and ") + FFilter;
    const QString whereFilter = FFilter.isEmpty() ? QString() : QStringLiteral(" where ") + FFilter;
    const QString head = QStringLiteral("select ") + t + u'.' + FKeyFeld + QStringLiteral(" from ") + from
                         + QStringLiteral(" where ") + i;
    auto extreme = [&](const char *function) {
        return head + QStringLiteral("=(select %1(").arg(QLatin1String(function)) + i + QStringLiteral(") from ")
               + from + whereFilter + u')' + andFilter;
    };
    // For table T, key K and ID N, max with "<:" gives in essence: select T.K from T where
    // N=(select max(N) from T where N<:N). The comparison is strict, so other rows sharing the
    // current ID are passed over.
    auto neighbour = [&](const char *function, const char *comparison) {
        return head + QStringLiteral("=(select %1(").arg(QLatin1String(function)) + i + QStringLiteral(") from ")
               + from + QStringLiteral(" where ") + i + QLatin1String(comparison) + FIDFeld + u' ' + andFilter + u')'
               + andFilter;
    };
    // The order must match TQueryIndex, which indexes both arrays.
    const std::array<QString, 4> texts{extreme("min"), neighbour("max", "<:"), neighbour("min", ">:"),
                                       extreme("max")};
    for (size_t k = 0; k < texts.size(); ++k) {
        FTexts[k] = texts[k];
        FQueries[k]->Set_Commandtext(texts[k]);
        FQueries[k]->Set_Prepared(true);
    }
}

TZNDBQuery &TSQLSingleDS::Prepared(TQueryIndex index) const
{
    TZNDBQuery *query = FQueries[size_t(index)].get();
    if (!query || !query->Get_Prepared() || query->Get_Commandtext().isEmpty())
        throw Exception(QStringLiteral("TSQLSingleDS: nicht Prepariert"));
    return *query;
}

bool TSQLSingleDS::ExistsDS() const
{
    return WorkDataset && WorkDataset->Active() && !(WorkDataset->Bof() && WorkDataset->Eof());
}

qint64 TSQLSingleDS::ReadKey(TZNDBQuery &query)
{
    TDataSet &result = query.Dataset();
    // A result still open from an earlier call is closed first, so that Open runs the query with
    // the parameter just set.
    result.Close();
    qint64 key = 0;
    {
        TOnError close([&result] { result.Close(); });
        result.Open();
        if (!result.Eof() && result.FieldCount() > 0)
            key = result.Fields()[0].IsNull() ? 0 : result.Fields()[0].AsInteger();
    }
    result.Close();
    return key;
}

QVariant TSQLSingleDS::CurrentID() const
{
    const TField &field = IDSourceField ? *IDSourceField : WorkDataset->FieldByName(FIDFeld);
    return field.AsString();
}

qint64 TSQLSingleDS::FirstIDKey()
{
    return ReadKey(Prepared(qFirst));
}

qint64 TSQLSingleDS::LastIDKey()
{
    return ReadKey(Prepared(qLast));
}

qint64 TSQLSingleDS::PriorIDKey()
{
    if (!ExistsDS())
        return FirstIDKey();
    TZNDBQuery &query = Prepared(qPrior);
    // This is the one parameter the built text brings itself; a parameter in the join text would
    // stand before it in the statement.
    query.Params()[0].SetValue(CurrentID());
    return ReadKey(query);
}

qint64 TSQLSingleDS::NextIDKey()
{
    if (!ExistsDS())
        return LastIDKey();
    TZNDBQuery &query = Prepared(qNext);
    query.Params()[0].SetValue(CurrentID());
    return ReadKey(query);
}

qint64 TSQLSingleDS::Prior()
{
    const qint64 key = PriorIDKey();
    return key != 0 ? key : First();
}

qint64 TSQLSingleDS::Next()
{
    // On the last of the IDs 1, 2 and 3, min over N>3 is NULL, equality with NULL matches no row,
    // the key is 0 and Last answers the row already shown.
    const qint64 key = NextIDKey();
    return key != 0 ? key : Last();
}
