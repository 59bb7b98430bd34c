// The Ledrano link on real shared libraries (the two test libraries of
// wqrxlib/, and files that are no library): the version rule, loading,
// missing entry points and calls that go into the library.

#include "wqrxtestlibs.h"

#include "base/zdmsgboxscript.h"
#include "finance/wqrx.h"

#include <QFile>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace Finance;

namespace {

// Whether the file is loaded in this process.
bool IsLoaded(const QString &file)
{
    // RTLD_NOLOAD makes dlopen return a handle only for a library that is already in the process,
    // without loading it. Such a handle still counts as a reference, so it must be closed again;
    // otherwise this check would itself keep the library loaded and the later checks after
    // FreeWQRX would fail.
    void *handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

} // namespace

TEST(WqrxLibrary, TheLoaderTakesTheNewestFittingLibraryAndCallsIt)
{
    TLedranoInstallation ledrano;
    ledrano.LayOut(QStringLiteral("WQRX80"), QStringLiteral("7.9.0.0"), WqrxTestLibrary(true));
    ledrano.LayOut(QStringLiteral("WQRX72"), QStringLiteral("7.2.1.0"), WqrxTestLibrary(true));
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("gesuchten (8.0.0.0)"));
    ASSERT_TRUE(OpenWQRX());
    TWQRX &w = *WQRXInterface();
    EXPECT_EQ(w.DLLName, QStringLiteral("WQRX72.so"));
    EXPECT_EQ(w.Schnittstelle, wsVersion7);
    EXPECT_TRUE(IsLoaded(ledrano.Candidate(QStringLiteral("WQRX72"))));

    ASSERT_TRUE(w.HoleMandantenNr());
    EXPECT_EQ(w.MandantenNr, 7);
    EXPECT_EQ(w.MandantenName, QStringLiteral("Müller Buchhaltung"));
    ASSERT_TRUE(w.HoleStapelNr());
    EXPECT_EQ(w.StapelNr, 3);
    QString nr, name, dritter;
    ASSERT_TRUE(w.HoleKonto(kaSachkonto, nr, name, dritter)); // the library checks the constant zeros
    EXPECT_EQ(w.Ergebnis, 1);
    EXPECT_EQ(nr, QStringLiteral("8400"));
    EXPECT_EQ(name, QStringLiteral("Erlöse 19 % USt"));
    EXPECT_EQ(w.ExistiertKonto(QStringLiteral("8400"), kaSachkonto), 1);
    EXPECT_TRUE(w.Peko(1, kaDebitor, false));
    EXPECT_TRUE(w.BuchungEinfuegen(false));
    TWQRXZahlungszielItems items(w);
    items.ReadZahlungsziele();
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Items(0).Prozent1, TBcd(2));
    EXPECT_EQ(items.NeedZahlungsziel(14, TBcd(2), 30, 1, false), 1);
    // Ten days at 3 % match no term that was read, so a new one is requested and the library
    // answers 12. The call before it matches the existing term and gets its number 1.
    EXPECT_EQ(items.NeedZahlungsziel(10, TBcd(3), 30, 1, false), 12);
    // The library knows client 7 only. Its -5 must make the call fail and arrive in FehlerNr.
    w.MandantenNr = 8;
    EXPECT_FALSE(w.BuchungEinfuegen(false));
    EXPECT_EQ(w.FehlerNr, -5);

    FreeWQRX();
    EXPECT_FALSE(IsLoaded(ledrano.Candidate(QStringLiteral("WQRX72"))));
}

TEST(WqrxLibrary, OnlyThe62LibrarySpeaksThe62Interface)
{
    TLedranoInstallation ledrano;
    ledrano.LayOut(QStringLiteral("WQRX62"), QStringLiteral("6.2.0.0"), WqrxTestLibrary(true));
    ASSERT_TRUE(OpenWQRX());
    TWQRX &w = *WQRXInterface();
    EXPECT_EQ(w.Schnittstelle, wsVersion62);
    w.MandantenNr = 7;
    EXPECT_TRUE(w.BuchungEinfuegen(false));
    EXPECT_EQ(w.BuchungRecord().size(), kBuchungGroesse62);
}

TEST(WqrxLibrary, ALibraryWithoutHoleKontoIsNamedAndFreed)
{
    TLedranoInstallation ledrano;
    ledrano.LayOut(QStringLiteral("WQRX80"), QStringLiteral("8.0.0.0"), WqrxTestLibrary(false));
    const QString file = ledrano.Candidate(QStringLiteral("WQRX80"));
    TScriptedAnswerer answers;
    answers.Answer(mrOk).Answer(mrOk);
    EXPECT_FALSE(OpenWQRX());
    EXPECT_EQ(Shown(answers),
              (QStringList{QStringLiteral("Einsprungspunkt WQRX_HoleKonto in %1 nicht gefunden.\r\nEventuell ist die "
                                          "Version veraltert!").arg(file),
                           QStringLiteral("Kann Fibu-Schnittstelle nicht öffnen.")}));
    EXPECT_EQ(WQRXInterface(), nullptr);
    EXPECT_FALSE(IsLoaded(file));

    // The complete library in its place: the next open starts again.
    ASSERT_TRUE(QFile::remove(file));
    ledrano.LayOut(QStringLiteral("WQRX80"), QStringLiteral("8.0.0.1"), WqrxTestLibrary(true));
    EXPECT_TRUE(OpenWQRX());
}

TEST(WqrxLibrary, AFileThatIsNoLibraryGivesTheLoadMessage)
{
    // Plain text and an ELF header cut off after seven bytes must both fail to load. The literal
    // is split after \x7F because the E that follows would be read as a further hex digit.
    for (const QByteArray &content : {QByteArray("kein ELF"), QByteArray("\x7F" "ELF\x02\x01\x01", 7)}) {
        TLedranoInstallation ledrano;
        ledrano.LayOut(QStringLiteral("WQRX62"), QStringLiteral("6.2.0.0"));
        WriteAll(ledrano.Candidate(QStringLiteral("WQRX62")), content);
        TScriptedAnswerer answers;
        answers.Answer(mrOk).Answer(mrOk);
        EXPECT_FALSE(OpenWQRX());
        const QStringList shown = Shown(answers);
        ASSERT_EQ(shown.size(), 2);
        const QString prefix = QStringLiteral("Kann die DLL %1 per LoadLibrary nicht einladen (Fehlercode: ")
                                   .arg(ledrano.Candidate(QStringLiteral("WQRX62")));
        EXPECT_TRUE(shown[0].startsWith(prefix)) << shown[0].toStdString();
        // The 2 stands for the closing ")!", so at least one character must lie between it and the
        // prefix.
        EXPECT_GT(shown[0].size(), prefix.size() + 2); // the loader's own text
        EXPECT_TRUE(shown[0].endsWith(QStringLiteral(")!")));
        EXPECT_EQ(shown[1], QStringLiteral("Kann Fibu-Schnittstelle nicht öffnen."));
        EXPECT_EQ(WQRXInterface(), nullptr);
    }
}
