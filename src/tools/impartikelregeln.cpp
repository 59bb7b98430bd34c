#include "tools/impartikelregeln.h"

#include "base/codepage.h"
#include "base/zngraphics.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QFile>

bool IsValidPictureFilename(const QString &name)
{
    static const QString kErlaubt = QStringLiteral("€ÄÖÜäöüß");
    static const QString kVerboten = QStringLiteral("*?\"<>|");
    for (const QChar c : name) {
        if (kVerboten.contains(c))
            return false;
        if ((c.unicode() < 32 || c.unicode() > 126) && !kErlaubt.contains(c))
            return false;
    }
    return true;
}

QByteArray ImpBild(const QString &name)
{
    if (name.isEmpty() || !IsValidPictureFilename(name) || !IsValidPictureFile(name))
        return QByteArray();
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TImpArtikelRegeln::Prepare(TImpRegelKontext &kontext)
{
    TImpBasisRegeln::Prepare(kontext);
    FVorlage.Reset();
    FArtBezText.reset();
    FBestand = std::make_unique<TImpBestand>(kontext.Provider);
}

bool TImpArtikelRegeln::ArtBezText()
{
    // The company's setting as the article window reads it: on unless set to "N".
    if (!FArtBezText)
        FArtBezText = SysSetup().ReadBoolDef(QStringLiteral("ArtBezText"), true);
    return *FArtBezText;
}

void TImpArtikelRegeln::Complete(TImpNeuerSatz &satz, TImpRegelKontext &kontext)
{
    QMap<QString, QVariant> &w = satz.Werte;
    if (w.contains(QStringLiteral("BILD"))) {
        // The file names a picture file; what is no loadable picture leaves
        // no text behind (the template's picture may then fill it).
        const QVariant name = w.value(QStringLiteral("BILD"));
        const QByteArray bild =
            ImpBild((name.metaType().id() == QMetaType::QByteArray ? FromAnsi(name.toByteArray()) : name.toString())
                        .trimmed());
        w[QStringLiteral("BILD")] = bild.isEmpty() ? QVariant() : QVariant(bild);
    }
    // A stock is the article's own, never a template's.
    if (!FVorlage.Fill(satz, kontext, {QStringLiteral("BESTAND")}))
        ImpDefaults(satz, {{"BESTANDFUEHREN", "N"},
                           {"PROVISIONMOEGLICH", "J"},
                           {"UMSATZFUEHREN", "J"},
                           {"KTOVERWENDEN", "U"},
                           {"SHOPARTIKEL", "N"},
                           {"MARK", "N"},
                           {"SKONTIERBAR", "J"},
                           {"SERIENNRAKTIV", "N"}});
    ImpAudit(satz, kontext.UserKuerzel, {QStringLiteral("VKGEAENDERTAM")});
    TImpBasisRegeln::Complete(satz, kontext);
    if (ArtBezText() && w.value(QStringLiteral("TEXT")).toString().trimmed().isEmpty())
        w[QStringLiteral("TEXT")] = w.value(QStringLiteral("BEZEICHNUNG"));
    if (w.value(QStringLiteral("LAGERLFDNR")).toLongLong() == 0) {
        // A company without stores has no main store: the article stays without one.
        const qint64 haupt = BTGLager().Get_HauptlagerLfdnr();
        w[QStringLiteral("LAGERLFDNR")] = haupt ? QVariant(haupt) : QVariant();
    }
    ImpCutTexts(satz, kontext.Art);
}

void TImpArtikelRegeln::AfterInsert(qint64 lfdnr, const TImpNeuerSatz &satz, TImpRegelKontext &)
{
    FBestand->Eroeffnen(lfdnr, satz.Werte);
}
