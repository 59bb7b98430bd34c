#pragma once
// Internationalised domain names: a domain label between its Unicode form
// ("bücher") and its ASCII-compatible form ("xn--bcher-kva"), in the manner
// of RFC 3490. The Punycode itself (RFC 3492) is Qt's; these functions add
// the mail import's rules around it and never throw: a label that cannot be
// encoded gives an empty label, one that cannot be decoded is kept.

#include <QString>

// Yes when the label holds "ß" or one of the accented small letters of the
// Latin-1 and Latin Extended-A blocks that make a domain need encoding.
bool Punycode_NeedToEncode(const QString &label);

// The ASCII form of a label: lower case, "ß" as "ss"; a plain ASCII label
// keeps only letters, digits and "-" (one leading and one trailing "-"
// dropped); any other is NFKC-normalised and Punycode-encoded behind "xn--".
// Empty when the label cannot be encoded (Qt refuses labels over 63
// characters, the limit of a DNS label).
QString IdnToAscii(const QString &label);

// The Unicode form of an "xn--" label when it decodes and encodes back to
// the same label (case aside); any other label comes back unchanged.
QString AceToUnicode(const QString &label);
