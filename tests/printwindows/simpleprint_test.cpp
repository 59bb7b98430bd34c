// SimplePrint: a list window prints what it shows. The print-data object
// of the class is made with the print type, takes the list object's filter
// and the grid's order (or one record by its key), and ends in the print
// window, which owns it from then on.

#include "printwindowsfixture.h"

#include "../printing/printtestsupport.h"
#include "db/field.h"
#include "model/btobj.h"
#include "printing/btdrucken.h"
#include "printing/llitems.h"
#include "printing/llprojectfile.h"
#include "printwindows/druckenfrm.h"

#include <QPushButton>

namespace {

// Address labels: one label per address of the master object, showing its NAME.
class TAdressenEtiketten : public TCustomBTDrucken {
public:
    explicit TAdressenEtiketten(const QString &druckTyp) : TCustomBTDrucken(druckTyp) { ++Lebend; }
    ~TAdressenEtiketten() override { --Lebend; }

    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override
    {
        if (key != 0) {
            FAdressen->OpenLfdnr(key);
        } else {
            FAdressen->CopyFilter(*filterSource);
            FAdressen->OrderBy(orderBy);
            FAdressen->Open();
        }
        MasterObj = FAdressen.get();
        Add<TLLFieldItem>(true, false, QStringLiteral("Name"), &FAdressen->FieldByName(QStringLiteral("NAME")));
    }

    static std::unique_ptr<TCustomBTDrucken> Make(const QString &druckTyp)
    {
        return std::make_unique<TAdressenEtiketten>(druckTyp);
    }
    static inline int Lebend = 0;

private:
    TZNObjHandle<TAdressen> FAdressen = TAdressen::GetObjHandle();
};

class SimplePrintTest : public TPrintWindowsFixture {
protected:
    void SetUp() override
    {
        TPrintWindowsFixture::SetUp();
        Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (1, 'K', '1', 'Adler');\n"
                            "insert into ADRESSEN (LFDNR, ART, NR, NAME) values (2, 'L', '2', 'Berger');\n"
                            "insert into ADRESSEN (LFDNR, ART, NR, NAME) values (3, 'K', '3', 'Clausen');\n"
                            "insert into ADRESSEN (LFDNR, ART, NR, NAME) values (4, 'K', '4', 'Dorn')"));
        AddForm(1, QStringLiteral("Kun"), QStringLiteral("E"), QStringLiteral("Etiketten"));
        auto formular = TDruckformular::GetObjHandle();
        ASSERT_TRUE(formular->OpenLfdnr(1));
        formular->Edit();
        formular->Set_LLDATA(LLProjectBytes(LabelForm(1, 8)));
        formular->Set_LLSKETCH(SketchBytes());
        formular->Post();
        // The list window's object: the customers only.
        Liste = TAdressen::GetObjHandle();
        Liste->InitFilter();
        Liste->Set_FltArt(QStringLiteral("K"));
        Liste->Open();
    }
    void TearDown() override
    {
        Host->CloseAll();
        Liste = {};
        TPrintWindowsFixture::TearDown();
    }
    // The labels the preview of the print window shows, one line each.
    QStringList Vorschau(qint64 key, const TOrderByData &orderBy)
    {
        TfrmDrucken *window = SimplePrint(nullptr, TAdressenEtiketten::Make, QStringLiteral("Kun"),
                                          QStringLiteral("E"), key, Liste.get(), orderBy);
        EXPECT_NE(window, nullptr);
        if (!window)
            return {};
        EXPECT_EQ(window->DruckenObj()->DruckTyp, QStringLiteral("E"));
        window->btnVorschau->click();
        return Hooks.Previews.empty() ? QStringList() : PageTexts(Hooks.Previews.back()).front();
    }

    TZNObjHandle<TAdressen> Liste;
};

} // namespace

TEST_F(SimplePrintTest, TheListFilterAndOrderOrOneRecordReachThePrint)
{
    EXPECT_EQ(Vorschau(0, {}), (QStringList{QStringLiteral("Adler"), QStringLiteral("Clausen"), QStringLiteral("Dorn")}));
    EXPECT_EQ(Vorschau(0, {{QStringLiteral("NAME"), true}}),
              (QStringList{QStringLiteral("Dorn"), QStringLiteral("Clausen"), QStringLiteral("Adler")}));
    // A key prints that record, whatever the list shows.
    EXPECT_EQ(Vorschau(2, {}), QStringList{QStringLiteral("Berger")});
    // The window took each object over and freed the one before.
    EXPECT_EQ(TAdressenEtiketten::Lebend, 1);
    Host->CloseAll();
    EXPECT_EQ(TAdressenEtiketten::Lebend, 0);
}
