#pragma once
// Where the print dialog puts the attachments of an e-mail print and what
// it names them. The print loop resolves the "#" placeholders of the name
// per document; here the folder, the name and its extension are settled.
//
//   const QString ordner = EMailAnlagenOrdner(UserSetup().ReadString("EMailAnlagenPfad"));
//   if (!QDir().mkpath(ordner)) MsgError(EMailAnlagenOrdnerFehler(ordner));
//   drucken->EMailAnlageVorlage = EMailAnlageVorlage(ordner, name, typ, drucken->MehrereBelege);

#include <QString>

// The setting without surrounding blanks, ending in "/". Empty (the
// default), or a path of another system ("c:\temp", "\\server\share"),
// counts as unset: the folder "E-Mail-Anlagen" in the user's documents
// folder then takes the attachments, where they outlast the program.
QString EMailAnlagenOrdner(const QString &setting);
// The message for a folder that cannot be created.
QString EMailAnlagenOrdnerFehler(const QString &ordner);
// "PDF" for an empty type.
QString EMailAnlageTyp(const QString &typ);
// Folder + name + "." + type. An empty name is "Anlage#Auftragnr" for a
// print of several documents, else "Anlage"; a name that already ends in
// "." + type (any case) gets no second extension.
QString EMailAnlageVorlage(const QString &ordner, const QString &name, const QString &typ, bool mehrereBelege);
