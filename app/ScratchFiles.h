#pragma once
#include <QString>
#include <QStringView>

// The files the program makes for its own use in its folder and deletes at
// exit: the HTML view's pages ("View" + a running number + ".html"), the
// exports' copy of the text ("tmp.hb"), the view's start page ("tmp.htm")
// with its picture ("tmp.bmp") and the chapter match page ("TmpSearch.html").
// Users keep their own files beside the program, so only these exact names
// are ever deleted: "Viewing plan.txt" or "tmp_backup.dat" stay.
namespace ScratchFiles {

bool isViewPage(QStringView name);
bool isScratchName(const QString& name);

// Deletes each of them in the program folder: the file, or a link of that
// name, never what a link points to.
void remove(const QString& programFolder);

}  // namespace ScratchFiles
