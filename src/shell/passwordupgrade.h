#pragma once
// Earlier versions stored login and function passwords scrambled (or in
// clear). The log-in checks passwords only against salted hashes
// (passwordcheck.h), so before it runs, every such earlier form of the
// company is replaced in one transaction: a form holding no password by the
// empty text, any other by the hash of the password it holds. Damaged
// hashes are left as they are (they stay wrong passwords until an
// administrator sets them again). Nothing of it is logged but the count.

class TZNDBProvider;

// The number of PASSWORT values of BENUTZER and BENRECHT replaced. Raises
// the database error after rolling back.
int ReplaceEarlierPasswordForms(TZNDBProvider &provider);
