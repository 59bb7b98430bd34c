#pragma once
// A shop client against a loopback server that plays the shop script's answers.

#include "base/codepage.h"
#include "httpsupport/httpstub.h"
#include "shop/oscscriptshop.h"

#include <QStringList>
#include <gtest/gtest.h>

// A carried script as far as the client reads it.
inline QByteArray ShopScriptText(int major, int minor)
{
    return QStringLiteral("<?php\n// bt_script\n$version_major = %1;\n$version_minor = %2;\n$script_date = \"2005.04.20\";\n")
        .arg(major)
        .arg(minor)
        .toLatin1();
}

// An answer of the script: ISO-8859-1 under its declaration.
inline QByteArray ShopXml(const QString &body)
{
    return ToAnsi(QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n") + body);
}

class TShopClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Shop.ScriptSource = [this](const QString &name) {
            Loaded << name;
            return Script;
        };
        Shop.Set_URL(Server.Url(QStringLiteral("/shop/admin")));
        ASSERT_TRUE(Shop.InitShop(QStringLiteral("OC")));
        Loaded.clear();
    }
    void Answer(const QString &xml) { Server.Queue({"200 OK", ShopXml(xml)}); }
    const THttpStubRequest &Last() const { return Server.Requests.last(); }

    THttpStub Server;
    ToscScriptShop Shop;
    QByteArray Script = ShopScriptText(1, 12);
    QStringList Loaded;
};
