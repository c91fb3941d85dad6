#pragma once

class Form1;

// Whole rows highlighted from the keys, as a drag over them highlights them:
// Shift+Down and Shift+Up grow and shrink the highlight one row at a time
// from the located or highlighted verse on the page, else from the top row;
// Shift+Page Down takes it to the page's last row, Shift+Page Up back to its
// first row. Ctrl+C then copies those rows.
namespace RowHighlightKeys {
// False for a key that is none of those.
bool handleKey(Form1& form, int key);
}
