/*
 * Asks for the presenter on each Execute; its answer is the result.
 */
#include "base/zdfontdialog.h"

#include "base/zdmsgboxpresenter.h"

bool TzdFontDialog::Execute()
{
    return MsgBoxPresenter().ExecuteFontDialog(*this);
}
