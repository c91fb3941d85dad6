/*
 * Builds the main window's list of painted buttons: each entry pairs one of the form's controls
 * with the name assistive technology reads and a callable that runs the form's own click handler
 * for it.
 */
#include "chrome/PaintedButtons.h"

#include "app/Form1.h"
#include "platform/EventLabel.h"

namespace PaintedButtons {

std::vector<PaintedButton> of(Form1& form) {
  // The callables capture this pointer, not a copy of the form, so they act on the form itself and
  // must not be run after it is gone.
  Form1* f = &form;
  return {
      {form.PictureDropBooksList, "Show books", [f] { f->PictureDropBooksList_Click(); }},
      {form.PictureDropChapList, "Show chapters", [f] { f->PictureDropChapList_Click(); }},
      {form.ImageSwitchViews, "Switch view", [f] { f->ImageSwitchViews_Click(); }},
      {form.ImageCopy, "Copy selection", [f] { f->ImageCopy_Click(); }},
      {form.ImageChaptCopy, "Copy chapter", [f] { f->ImageChaptCopy_Click(); }},
      {form.ImagePaste, "Paste into notes", [f] { f->ImagePaste_Click(); }},
      // The badge's menu is what its right button opens.
      {form.ImageCrollTimer, "Automatic scrolling", [f] { f->ImageCrollTimer_MouseDown(Qt::RightButton); }},
      {form.PictureList2Move[1], "Move bookmark up", [f] { f->PictureList2Move_Click(1); }},
      {form.PictureList2Move[2], "Move bookmark down", [f] { f->PictureList2Move_Click(2); }},
  };
}

}  // namespace PaintedButtons
