#pragma once

class Form1;
class Form2;
class Form7;
class MenuBar;

// Names and roles, in the user's words, for the controls of the windows, and
// the page's text for screen readers. Nothing is built for assistive
// technology until a client asks for it.
namespace AccessibleControls {

void describeMainWindow(Form1& form);
void describeViewer(Form7& viewer);
void describeDocuments(Form2& documents);
// The rows of the menu panel are named after the captions it shows now.
void nameMenuRows(MenuBar& menus);

}  // namespace AccessibleControls
