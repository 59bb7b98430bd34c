#pragma once
// Hidden positions in the position lists of sales documents: a position
// whose price or whose line is not printed (PREISANZEIGEN or
// POSITIONANZEIGEN not "J", both values present) is drawn in grey and left
// out of the footer and group sums, since the customer never saw it as
// turnover. The list object must read the two columns.

class TfraGridBase;
class TZNGridModel;

// True for a row of such a position.
bool IstVerborgenePosition(const TZNGridModel &model, int row);
// Sets the frame's row colour and sum hooks.
void VerborgenePositionenGrau(TfraGridBase &frame);
