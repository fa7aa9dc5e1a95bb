#pragma once

#include <QString>
#include <QStringList>

namespace velorin::util {

// Cuts an SQL script into the statements to run one by one, the way the schema
// scripts are written: "--" starts a comment that runs to the end of its line, a
// single-quoted literal may hold semicolons, comment dashes and doubled quotes, and
// a semicolon outside a literal ends a statement (it stays in the statement). Text
// after the last semicolon forms a final statement. Statements that hold nothing but
// blanks and their semicolon are left out; the others come back untrimmed.
QStringList splitSqlScript(const QString& script);

} // namespace velorin::util
