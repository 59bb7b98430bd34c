// A packet fetch that fails is written to the diagnosis log with its context.

#include "prgfixture.h"

#include "base/dberror.h"
#include "db/clientdataset.h"
#include "db/memorydataset.h"

#include <QRegularExpression>

namespace {

// Forward-only rows that fail when the fourth row is fetched.
class TFailingSource : public TMemoryDataSet {
public:
    // Five rows, so the failing fourth is not simply the end of the data.
    TFailingSource()
    {
        SetUnidirectional(true);
        SetFieldDefs({{"ID", TFieldType::ftInteger}});
        for (int i = 1; i <= 5; ++i)
            AddRow({i});
    }

protected:
    void InternalOpen(std::vector<TFieldDef> &defs) override
    {
        FRow = 0;
        TMemoryDataSet::InternalOpen(defs);
    }
    bool FetchRow(std::vector<QVariant> &values) override
    {
        // In packets of two, rows 1 and 2 make the first packet; the second gets row 3 and then
        // fails.
        if (++FRow == 4)
            throw EDatabaseError(QStringLiteral("Lesefehler in Zeile 4"));
        return TMemoryDataSet::FetchRow(values);
    }

private:
    int FRow = 0;
};

class ClientDataSetLog : public TPrgFolderTest {
protected:
    void SetUp() override
    {
        TPrgFolderTest::SetUp();
        PrgData().UseBT85();
    }
};

} // namespace

TEST_F(ClientDataSetLog, AFailedPacketIsLoggedAndPassedOn)
{
    TFailingSource source;
    // The provider has no owner and is handed to the client directly, without a lookup by name.
    // Source, provider and client are declared in this order so that each is destroyed before the
    // one it reads from.
    TDataSetProvider provider(nullptr, QStringLiteral("prov"));
    provider.SetDataSet(&source);
    TZNClientDataSet client;
    client.SetProvider(&provider);
    client.SetPacketRecords(2);
    client.SetCommandText(QStringLiteral("select ID from X where ID < 9"));
    client.Open();
    client.Next();
    EXPECT_THROW(client.Next(), EDatabaseError); // the second packet fails after one row

    // The time attribute differs from run to run, so it is cut out before the text is searched.
    static const QRegularExpression time(QStringLiteral(R"( Zeit="[^"]*")"));
    const QString text = ReadText(DGS().LogFileName()).remove(time);
    const qsizetype block = text.indexOf(QStringLiteral("<DoGetRecordsException>"));
    // Stops the test if the block is missing: with an index of -1, mid() would return the whole
    // log and the checks below would search unrelated entries.
    ASSERT_GE(block, 0) << text.toStdString();
    const QString rest = text.mid(block);
    // Count is the packet size asked for, RecsOut the one row read before the error. The "<" of
    // the command text has to appear escaped.
    for (const char *entry : {"<Message>Lesefehler in Zeile 4</Message>", "<Count>2</Count>", "<RecsOut>1</RecsOut>",
                              "<Options>0</Options>", "<CommandText>select ID from X where ID &lt; 9</CommandText>",
                              "</DoGetRecordsException>"})
        EXPECT_TRUE(rest.contains(QString::fromUtf8(entry))) << entry << "\n" << rest.toStdString();
}
