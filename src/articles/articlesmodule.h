#pragma once
// The articles module: articles and article groups. What it brings into the
// program goes into the module registry (forms/moduleregistry.h): the record
// navigator's and the document folders' kinds of articles and article
// queries, the parked state of the article list, and the side-bar and menu
// entries of its windows (disabled or hidden until the windows are
// registered).
//
//   RegisterArticlesModule();   // once, before the main window is made

void RegisterArticlesModule();
