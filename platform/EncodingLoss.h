#pragma once
#include <QString>

// Before a text is saved in Windows-1252, the characters it cannot hold are
// named (up to 40; those that show nothing by themselves by their code) and
// the user asked whether to save anyway, with "?" in their place. True when
// nothing would be lost or the user chose OK. `file` names the file as the
// message's subject ("The notes file").
bool AcceptEncodingLoss(const QString& text, const QString& file);
