#pragma once
// The documents module: sales and purchase documents, their open items and
// the dunning run. What it brings into the program goes into the module
// registry (forms/moduleregistry.h): the order-export window (opened by its
// class name, as the sales window opens it), the record navigator's and the
// document folders' kinds of documents and open items, the parked states of
// the two document lists, the side-bar and menu entries of its windows
// (disabled or hidden until the windows are registered), and the main menu's
// new-document entries (offered once a window brings the service
// ServiceNeuerBeleg).
//
//   RegisterDocumentsModule();   // once, before the main window is made

void RegisterDocumentsModule();
