/*
 * Compares the complete statement list that splitSqlScript returns, blanks included. A semicolon
 * ends a statement only outside a quoted literal and outside a "--" comment, and it stays with its
 * statement. Comments are removed, while a line feed between two statements goes to the start of
 * the second. Pieces that hold nothing but blanks, comments or a semicolon are dropped.
 */
#include "core/sqlscript.h"

#include <QTest>

using velorin::util::splitSqlScript;

class SqlScriptTest : public QObject {
    Q_OBJECT

private slots:
    void splitsStatements_data();
    void splitsStatements();
};

void SqlScriptTest::splitsStatements_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("statements");

    QTest::newRow("two statements") << "CREATE TABLE a (x);\nCREATE TABLE b (y);\n"
                                    << QStringList{"CREATE TABLE a (x);", "\nCREATE TABLE b (y);"};
    QTest::newRow("semicolon inside a literal") << "INSERT INTO t VALUES ('a;b');SELECT 1;"
                                                << QStringList{"INSERT INTO t VALUES ('a;b');", "SELECT 1;"};
    // The C++ literal holds one backslash. It does not escape the quote after it, so the literal
    // ends there and the next semicolon splits.
    QTest::newRow("literal ending in a backslash")
        << "INSERT INTO t VALUES ('C:\\');INSERT INTO t VALUES ('next');"
        << QStringList{"INSERT INTO t VALUES ('C:\\');", "INSERT INTO t VALUES ('next');"};
    QTest::newRow("backslash before a quote ends the literal")
        << "SELECT 'a\\';SELECT ';';" << QStringList{"SELECT 'a\\';", "SELECT ';';"};
    // The doubled quote does not close the literal, so the semicolon after it is still text.
    QTest::newRow("doubled quote stays inside the literal")
        << "SELECT 'it''s; fine';SELECT 2;" << QStringList{"SELECT 'it''s; fine';", "SELECT 2;"};
    QTest::newRow("dashes inside a literal") << "SELECT 'a--b';" << QStringList{"SELECT 'a--b';"};
    // The comment ends before the line feed, and the blank in front of it stays too: "1 -- one;
    // two\nFROM" becomes "1 \nFROM".
    QTest::newRow("comment keeps its line feed")
        << "SELECT 1 -- one; two\nFROM t;" << QStringList{"SELECT 1 \nFROM t;"};
    // An apostrophe in a comment must not open a literal, or the rest of the script would be
    // swallowed.
    QTest::newRow("quote inside a comment") << "-- the rider's table\nSELECT 1;"
                                            << QStringList{"\nSELECT 1;"};
    QTest::newRow("comment to the end of the text") << "SELECT 1; -- done; really"
                                                    << QStringList{"SELECT 1;"};
    QTest::newRow("no final semicolon") << "SELECT 1;\nSELECT 2" << QStringList{"SELECT 1;", "\nSELECT 2"};
    QTest::newRow("only comments and blanks") << "-- nothing here\n\n  -- nor here\n" << QStringList{};
    // Three empty statements follow the first one, and the comment between them does not make any
    // of them count.
    QTest::newRow("empty statements") << "SELECT 1;;\n ; -- x\n;" << QStringList{"SELECT 1;"};
    QTest::newRow("empty text") << "" << QStringList{};
    QTest::newRow("single hyphen is no comment") << "SELECT 3 - 1;" << QStringList{"SELECT 3 - 1;"};
    // With no closing quote, later semicolons are literal text and the script comes back as one
    // piece.
    QTest::newRow("unterminated literal runs to the end")
        << "SELECT 'open;\nSELECT 2;" << QStringList{"SELECT 'open;\nSELECT 2;"};
}

void SqlScriptTest::splitsStatements()
{
    QFETCH(QString, script);
    QFETCH(QStringList, statements);
    QCOMPARE(splitSqlScript(script), statements);
}

QTEST_GUILESS_MAIN(SqlScriptTest)
#include "tst_sqlscript.moc"
