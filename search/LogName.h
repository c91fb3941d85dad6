#pragma once
#include <QString>

// A search log's name is a plain file name: the log is written as name +
// ".html" inside the folder "SearchLogs" and nowhere else. The rule is the
// same on every system, so a folder of logs can move between them.
namespace LogName {

// Why the name cannot be used, worded for the user; empty when it can.
QString problem(const QString& name);

// The message shown for a refused name.
QString refusal(const QString& name, const QString& problem);

}  // namespace LogName
