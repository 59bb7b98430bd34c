#pragma once
// The image of an action: the list and the index its buttons show, kept on
// the action itself (the program's actions carry an image index into their
// window's image list, which QAction has no place for). Changing it tells
// the action's buttons through QAction::changed.
//
//   SetActionImage(actNext, images, 3);
//   nextButton->SetAction(actNext);     // the button shows image 3

class QAction;
class TImageList;

void SetActionImage(QAction *action, TImageList *images, int index);
// None when the action has no list (or its list is gone).
TImageList *ActionImages(const QAction *action);
// -1 when the action has no image.
int ActionImageIndex(const QAction *action);
