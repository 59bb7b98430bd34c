#pragma once
// The key of the carried shop script. The script answers nothing but its
// version unless a request brings the key written into it (request header
// X-Shop-Key, ShopKeyHeader of baseshop.h). Each shop slot keeps its key in
// the company setting "AtrXMLImpURLScriptKey" + slot, which the settings
// store holds scrambled (setupsecrets.h) and never logs.
//
//   const QString script = KeyShopScript(SysSetup(), slot, shop.ScriptText);
//   ... upload or save ToAnsi(script) as shop.ScriptName ...
//   shop.ScriptKey = ShopSlotScriptKey(SysSetup(), slot);
//
// A slot keeps its key once it has one, so a script saved again or uploaded
// again still matches a copy installed earlier.

#include "base/exceptions.h"

#include <QString>

class TSetup;

// A script text without its key line, a malformed key or a slot outside 1 to 5.
TESSARO_EXCEPTION(EShopScriptKey, Exception)

inline constexpr int kShopScriptKeyLength = 32;

// "AtrXMLImpURLScriptKey" + slot (1 to 5).
QString ShopScriptKeySetting(int slot);
// kShopScriptKeyLength random letters and digits from the system's secure source.
QString NewShopScriptKey();
// The script text with the key in its line "$script_key = '';".
QString ShopScriptWithKey(const QString &scriptText, const QString &key);
// The slot's key; empty when it has none (or a stored one that is no key).
QString ShopSlotScriptKey(TSetup &setup, int slot);
// The script text with the slot's key, which is made and stored first when
// the slot has none.
QString KeyShopScript(TSetup &setup, int slot, const QString &scriptText);
