#pragma once
// The kinds of a position (ATRPOS.ART) and what follows from them, shared
// by the position objects: "Pos" normal position, "AP" alternative, "Text"
// text line, "Bem" internal remark, "ZS" subtotal, "ZSB" block subtotal.
// The tests compare exactly: another letter case, a blank or NULL is of no
// kind (the positions tree treats such a line as a normal position).

#include <QString>

// Whether a line shows and counts a price: both display flags set, no
// subtotal, and no alternative unless alternatives count.
bool AtrposHatPreise(const QString &art, bool preisAnzeigen, bool positionAnzeigen, bool alternativeMitPreis);
// The condition of the normal positions: "(<table>.ART='Pos' or <table>.ART is NULL)".
QString AtrposNormalCondition(const QString &table);

// The kind tests and new-row defaults of a position object's generated tier.
template <class TBase>
class TAtrposKinds : public TBase {
public:
    using TBase::TBase;

    bool isPosition() const { return IsArt("Pos"); }
    bool isAlternativPosition() const { return IsArt("AP"); }
    bool isTextPosition() const { return IsArt("Text"); }
    bool isBemerkung() const { return IsArt("Bem"); }
    bool isZwischensumme() const { return IsArt("ZS"); }
    bool isZwischensummeblock() const { return IsArt("ZSB"); }
    // Whether the current line shows and counts a price; alternative
    // positions only when alternativeMitPreis.
    bool HatPreise(bool alternativeMitPreis) const
    {
        return AtrposHatPreise(this->Get_ART(), this->Get_PREISANZEIGEN(), this->Get_POSITIONANZEIGEN(),
                               alternativeMitPreis);
    }

protected:
    // A new line is a normal position that is posted, printed and priced;
    // its document and number are the writer's to set.
    void SetNewPositionDefaults()
    {
        this->Set_ART(QStringLiteral("Pos"));
        this->Set_POSITIONBUCHEN(true);
        this->Set_POSITIONANZEIGEN(true);
        this->Set_PREISANZEIGEN(true);
    }

private:
    bool IsArt(const char *art) const { return this->Get_ART() == QLatin1String(art); }
};
