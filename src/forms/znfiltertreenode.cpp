/*
 * Converts a node's flags to the MODUS number and back through one table of member pointers and
 * bits, so both directions agree.
 */
#include "forms/znfiltertreenode.h"

#include <array>
#include <utility>

namespace {

// The flags in the order of their bits.
std::array<std::pair<bool TZNFilterTreeNode::*, int>, 10> NodeModusBits()
{
    return {{{&TZNFilterTreeNode::IsFolder, ftmFolder},
             {&TZNFilterTreeNode::NoDelete, ftmNoDelete},
             {&TZNFilterTreeNode::NoRename, ftmNoRename},
             {&TZNFilterTreeNode::Locked, ftmLocked},
             {&TZNFilterTreeNode::NoMove, ftmNoMove},
             {&TZNFilterTreeNode::NoNewFilter, ftmNoNewFilter},
             {&TZNFilterTreeNode::NoNewFolder, ftmNoNewFolder},
             {&TZNFilterTreeNode::NoFilterTransfer, ftmNoFilterTransfer},
             {&TZNFilterTreeNode::NoSettingsTransfer, ftmNoSettingsTransfer},
             {&TZNFilterTreeNode::Expanded, ftmExpanded}}};
}

} // namespace

int TZNFilterTreeNode::Modus() const
{
    // A folder that is also expanded gives 1 | 512 = 513.
    int modus = 0;
    for (const auto &[flag, bit] : NodeModusBits())
        if (this->*flag)
            modus |= bit;
    return modus;
}

void TZNFilterTreeNode::SetModus(int modus)
{
    // Assigns each listed flag, so a bit missing from modus clears its flag; bits outside the
    // table are dropped and Modus() won't return them.
    for (const auto &[flag, bit] : NodeModusBits())
        this->*flag = (modus & bit) != 0;
}
