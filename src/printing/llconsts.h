#pragma once
// The numbers of the report engine's calls: result codes, value types,
// destinations, project kinds and option indices. The print-data objects
// and the print dialog speak to the engine in these integers only.

#include <QtGlobal>

// ---- results --------------------------------------------------------------------------------
inline constexpr int LL_OK = 0;
inline constexpr int LL_ERR_BAD_JOBHANDLE = -1;     // no open job
inline constexpr int LL_ERR_TASK_ACTIVE = -2;       // a second designer
inline constexpr int LL_ERR_BAD_OBJECTTYPE = -3;
inline constexpr int LL_ERR_PRINTING_JOB = -4;      // a call that needs a running print job
inline constexpr int LL_ERR_NO_PROJECT = -10;
inline constexpr int LL_ERR_NO_DEVICE = -11;       // no printer device could be opened
inline constexpr int LL_ERR_PRINTING = -12;
inline constexpr int LL_ERR_NO_PRINTER = -15;
inline constexpr int LL_ERR_NO_PREVIEWFILES = -17;
inline constexpr int LL_ERR_PARAMETER = -18;
inline constexpr int LL_ERR_NOTFOUND = -22;         // project file missing
inline constexpr int LL_ERR_EXPRESSION = -23;       // an expression that does not parse or names nothing defined
inline constexpr int LL_ERR_BAD_PROJECT = -24;      // project file of a wrong format, damaged or foreign
inline constexpr int LL_ERR_NO_TABLEOBJECT = -28;
inline constexpr int LL_ERR_NO_OBJECT = -29;
inline constexpr int LL_ERR_CFG_NOT_FOUND = -46;    // a temporary file could not be made
inline constexpr int LL_ERR_EXPORT_FORMAT = -50;    // an export format the engine cannot write
inline constexpr int LL_ERR_EXPORT_FILE = -51;      // the export file could not be written
inline constexpr int LL_ERR_NO_DESIGNER = -52;      // no designer is installed
inline constexpr int LL_ERR_USER_ABORTED = -99;
inline constexpr int LL_WRN_REPEAT_DATA = -998;     // page (or label sheet) full: call again

// ---- value types (may carry one table-part bit) ----------------------------------------------
inline constexpr qint32 LL_TEXT = 0x10000000;
inline constexpr qint32 LL_NUMERIC = 0x08000000;
inline constexpr qint32 LL_BOOLEAN = 0x02000000;
inline constexpr qint32 LL_DRAWING_HBITMAP = 0x20000004;
inline constexpr qint32 LL_HTML = 0x00800000;
inline constexpr qint32 LL_BARCODE = 0x40000000;    // + the barcode kind
inline constexpr qint32 LL_TABLE_HEADERFIELD = 0x2000; // header lines: the values of the last row printed
inline constexpr qint32 LL_TABLE_FOOTERFIELD = 0x8000; // footer lines: the values of the last row printed
inline constexpr qint32 LL_TABLE_PARTMASK = LL_TABLE_HEADERFIELD | LL_TABLE_FOOTERFIELD;

// ---- project kinds --------------------------------------------------------------------------
inline constexpr int LL_PROJECT_LABEL = 1;
inline constexpr int LL_PROJECT_LIST = 2;
inline constexpr int LL_PROJECT_CARD = 3;
inline constexpr int LL_PROJECT_MASK = 0x000F;
inline constexpr int LL_FIXEDNAME = 0x0800;         // designer: the project keeps its file name

// ---- destinations of a print job -----------------------------------------------------------
inline constexpr int LL_PRINT_NORMAL = 0x0100;
inline constexpr int LL_PRINT_PREVIEW = 0x0200;
inline constexpr int LL_PRINT_FILE = 0x0400;
inline constexpr int LL_PRINT_EXPORT = 0x0800;
inline constexpr int LL_PRINT_DESTINATION_MASK = 0x0F00;

// ---- progress box -----------------------------------------------------------------------------
inline constexpr int LL_BOXTYPE_NONE = 0;
inline constexpr int LL_BOXTYPE_NORMALMETER = 1;

// ---- options --------------------------------------------------------------------------------
inline constexpr int LL_OPTION_SORTVARIABLES = 9;
inline constexpr int LL_OPTION_SUPPORTPAGEBREAK = 10;
inline constexpr int LL_OPTION_VARSCASESENSITIVE = 46;
inline constexpr int LL_OPTION_XLATVARNAMES = 51;
inline constexpr int LL_OPTION_TABREPRESENTATIONCODE = 60;
inline constexpr int LL_OPTIONSTR_LLXPATHLIST = 12;
inline constexpr int LL_OPTIONSTR_EXPORTFILELIST = 20;
inline constexpr int LL_PRNOPTSTR_EXPORT = 2;       // the default export format of a job

// ---- extensions and their parameters ----------------------------------------------------------
inline constexpr int LL_LLX_EXTENSIONTYPE_EXPORT = 1;

// ---- preview ----------------------------------------------------------------------------------
inline constexpr int LL_VIEWER_SENDTO = 115;

// ---- the line break of multi-line values ------------------------------------------------------
inline constexpr char16_t LL_LINEBREAK = u'\u00B6'; // "¶"
// What TotalPages() gives until the record's last page is known; the layout
// puts the number in when it is.
inline constexpr char16_t LLTotalPagesMark = u'\uE000';
