/*
 * Tests the worksheet and register file routines against files in a temporary folder. Worksheets
 * built by sample() go through writeWorksheet and come back through readWorksheetFile. Raw bytes
 * written with writeFile show how earlier files and damaged files are read. The register rows put
 * bytes in track.txt, then run one of readRegister, trackworksheets or delworksheet on a fresh
 * SharedValues. Each row then checks the result, the file's bytes and the names left in memory.
 * init() removes both files before every row, so no row sees another row's files.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "test_files.h"
#include "worksheet_files.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

namespace {

// Question q (1 to 10) reads "Question q?" with answers "Aq" to "Dq", the right one (q - 1) % 4 + 1.
Worksheet sample(const QString& title = QStringLiteral("Minibeasts")) {
    Worksheet w{title, {}};
    // Every one of the kQuestions slots is filled; for example q = 6 gives the right answer (6 -
    // 1) % 4 + 1 = 2.
    for (int q = 1; q <= kQuestions; ++q)
        w.questions[q - 1] = {QStringLiteral("Question %1?").arg(q),
                              {QStringLiteral("A%1").arg(q), QStringLiteral("B%1").arg(q),
                               QStringLiteral("C%1").arg(q), QStringLiteral("D%1").arg(q)},
                              (q - 1) % 4 + 1};
    return w;
}

}  // namespace

class TestWorksheetFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // These paths are declared after dir_, so dir_ already exists when filePath is called.
    const QString sheet_ = dir_.filePath(u"sheet.txt"_s), reg_ = dir_.filePath(u"track.txt"_s);

  private Q_SLOTS:
    void init() {
        QFile::remove(sheet_);
        QFile::remove(reg_);
    }

    // A text in the title or an answer either reads back exactly, or is refused and nothing is written.
    // Quotes are written only where needed: a plain worksheet's bytes are as earlier versions wrote them.
    void textsReadBackExactly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("spare");  // the record after the title; empty: the text is refused
        // These texts are written without quotes, so the record after the title stays the plain
        // blank " \r".
        for (const auto& [name, text] : {std::pair("comma", u"Roots, stems"_s), std::pair("empty", QString()),
                                         std::pair("leading zero-width no-break space", u"\uFEFFRoots"_s),
                                         std::pair("as a byte-order mark in Windows-1252", u"ï»¿Roots"_s)})
            QTest::newRow(name) << text << " \r"_ba;
        // These texts need quoting, and the record after the title then reads "2", whether the
        // text is in the title or only in an answer.
        for (const auto& [name, text] :
             {std::pair("ampersand and comma", u"Salt & pepper, please"_s),
              std::pair("leading blank", u" Roots"_s), std::pair("leading tab", u"\tRoots"_s)})
            QTest::newRow(name) << text << "2\r"_ba;
        // These texts are refused, so writeWorksheet fails and no file may appear.
        for (const auto& [name, text] :
             {std::pair("leading double quote", u"\"Roots"_s), std::pair("line feed", u"Roots\nor stems"_s),
              std::pair("carriage return", u"Roots\ror stems"_s),
              std::pair("unpaired surrogate", u"Roots\xD800"_s),
              std::pair("ampersand and a quote", u"Salt & \"pepper\""_s)})
            QTest::newRow(name) << text << QByteArray();
    }
    void textsReadBackExactly() {
        QFETCH(QString, text);
        QFETCH(QByteArray, spare);
        // textFitsFile must agree with what writeWorksheet then does.
        QCOMPARE(textFitsFile(text), !spare.isEmpty());
        for (const bool inTitle : {false, true}) {
            // init() runs once per row, not once per pass of this loop, so the first pass's file
            // is removed here.
            QFile::remove(sheet_);
            Worksheet w = sample(inTitle ? text : u"Plants"_s);
            // Question 5, answer B.
            w.questions[4].answers[1] = text;
            QCOMPARE(writeWorksheet(sheet_, w), !spare.isEmpty());
            QCOMPARE(QFile::exists(sheet_), !spare.isEmpty());
            if (spare.isEmpty()) continue;
            QCOMPARE(readWorksheetFile(sheet_), w);
            // Splitting on '\n' leaves each record's '\r', so the second record compares as, for
            // example, " \r".
            QCOMPARE(fileBytes(sheet_).split('\n').value(1), spare);
        }
    }

    // A plain worksheet's bytes are as earlier versions wrote them, a comma as "&"; and their files read as
    // they always did: "&" as ",", a leading quote dropped with whatever follows its partner.
    void earlierVersionsFiles() {
        Worksheet w = sample();
        w.questions[0].text = u"Roots, stems or leaves?"_s;
        QVERIFY(writeWorksheet(sheet_, w));
        // The first question's text is the edited one, with its comma written as "&"; the loop
        // adds the other nine.
        QByteArray old = "Minibeasts\r\n \r\nRoots& stems or leaves?\r\n";
        for (int q = 1; q <= kQuestions; ++q) {
            if (q > 1) old += "Question " + QByteArray::number(q) + "?\r\n";
            for (char j : {'A', 'B', 'C', 'D'}) old += j + QByteArray::number(q) + "\r\n";
            old += QByteArray::number((q - 1) % 4 + 1) + "\r\n \r\n";
        }
        QCOMPARE(fileBytes(sheet_), old);
        // Hand-written old-format answers go into question 5 to check how they are read.
        old.replace("\r\nB5\r\n", "\r\nSalt & pepper\r\n").replace("\r\nC5\r\n", "\r\n\"A&B\" more\r\n");
        QVERIFY(writeFile(sheet_, old));
        const std::optional<Worksheet> read = readWorksheetFile(sheet_);
        QCOMPARE(read->questions[4].answers[1], u"Salt , pepper"_s);
        // The leading quote and everything after its partner are dropped, so "\"A&B\" more"
        // becomes "A,B".
        QCOMPARE(read->questions[4].answers[2], u"A,B"_s);
    }

    void damagedWorksheetsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QVERIFY(writeWorksheet(dir_.filePath(QStringLiteral("good.txt")), sample()));
        const QByteArray good = fileBytes(dir_.filePath(QStringLiteral("good.txt")));
        QTest::newRow("missing") << QByteArray("-");
        QTest::newRow("empty file") << QByteArray();
        // lastIndexOf starts before the final " \r\n", so cutting after the CRLF found there drops
        // the last of the 72 records (title, blank, 10 × 7).
        QTest::newRow("71 records") << good.left(good.lastIndexOf("\r\n", good.size() - 3) + 2);
        QTest::newRow("half a worksheet") << good.left(good.size() / 2);
        // The right answer of question 1 is replaced by a number outside 1 to 4.
        for (const char* digit : {"5", "12", "0"})
            QTest::newRow(qPrintable(QStringLiteral("answer '%1'").arg(QLatin1String(digit))))
                << QByteArray(good).replace("\r\nD1\r\n1\r\n", "\r\nD1\r\n" + QByteArray(digit) + "\r\n");
    }
    void damagedWorksheetsRefused() {
        QFETCH(QByteArray, bytes);
        if (bytes != "-") QVERIFY(writeFile(sheet_, bytes));
        QVERIFY(!readWorksheetFile(sheet_));
    }

    // The register: the bytes it holds before ("-" for no file); what is done ("" reads it, "+T" adds the
    // title T, "-T" deletes it); whether that works; the bytes after (empty: as before); the names then in
    // memory. Adding reads the register first, so memory holds the names as the register held them.
    void registerFile_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("names");
        const auto row = [](const char* name, const QByteArray& before, const QString& action, bool ok,
                            const QByteArray& after, const QStringList& names) {
            QTest::newRow(name) << before << action << ok << after << names;
        };
        // full holds exactly 1000 names, the most the register keeps.
        const QByteArray ab = registerBytes({"A", "B"}), full = registerBytes(sheetNames(1000));
        const QByteArray broken = " 4 \r\nA\r\nB\r\n";  // a count above its names
        // The count, not the number of lines, decides how many names are read.
        row("read: extra names ignored", " 1 \r\nA\r\nB\r\n", "", true, {}, {"A"});
        row("read: a count above the names keeps what was read", broken, "", false, {}, {"A", "B"});
        row("read: garbage count", "\x01\x02garbage\r\nA\r\n", "", false, {}, {});
        row("read: negative count", " -2 \r\nA\r\n", "", false, {}, {});
        // Reading fails, but the first 1000 names stay in memory.
        row("read: past 1000 stops at 1000", registerBytes(sheetNames(1005)), "", false, {},
            sheetNames(1000));
        // Names compare with case, so "a" is added; memory keeps the names as they were read
        // before the add.
        row("add: other case is another name", ab, "+a", true, registerBytes({"A", "B", "a"}), {"A", "B"});
        row("add: a comma title quoted", ab, "+A, b", true, " 3 \r\nA\r\nB\r\n\"A, b\"\r\n", {"A", "B"});
        row("add: a leading blank quoted", ab, "+ C", true, " 3 \r\nA\r\nB\r\n\" C\"\r\n", {"A", "B"});
        row("add: the 1000th", registerBytes(sheetNames(999)), "+Sheet 1000", true, full, sheetNames(999));
        row("add: full, no 1001st", full, "+Sheet 1001", false, {}, sheetNames(1000));
        // Adding a name already present succeeds without growing the full register.
        row("add: full, but a known name saves", full, "+Sheet 500", true, {}, sheetNames(1000));
        // The add fails without writing, and memory is left empty.
        row("add: a register that does not read whole is kept", broken, "+C", false, {}, {});
        row("delete: the second of three", registerBytes({"A", "B", "C"}), "-B", true,
            registerBytes({"A", "C"}), {"A", "C"});
        // "-a" matches nothing, yet succeeds and leaves the bytes as before.
        row("delete: case must match", ab, "-a", true, {}, {"A", "B"});
        // Only the last of the equal names goes: A, B, A, C becomes A, B, C.
        row("delete: the last of equal names", registerBytes({"A", "B", "A", "C"}), "-A", true,
            registerBytes({"A", "B", "C"}), {"A", "B", "C"});
        // Deleting with no register fails and must not create the file.
        row("delete: no register", "-", "-A", false, {}, {});
    }
    void registerFile() {
        QFETCH(QByteArray, before);
        QFETCH(QString, action);
        QFETCH(bool, ok);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, names);
        if (before != "-") QVERIFY(writeFile(reg_, before));
        SharedValues m;
        // For a read ("") this is empty and unused.
        const QString title = action.mid(1);
        QCOMPARE(action.isEmpty()          ? bt::readRegister(reg_, m)
                 : action.startsWith(u'+') ? trackworksheets(reg_, title, m)
                                           : delworksheet(reg_, title, m),
                 ok);
        // No action may create or remove the register.
        QCOMPARE(QFile::exists(reg_), before != "-");
        if (before != "-") QCOMPARE(fileBytes(reg_), after.isEmpty() ? before : after);
        // Names are kept from index 1: slot 0 is skipped, and worksheetcount names follow.
        QCOMPARE(QStringList(m.worksheetnames.begin() + 1, m.worksheetnames.begin() + 1 + m.worksheetcount),
                 names);
    }
};

QTEST_GUILESS_MAIN(TestWorksheetFiles)
#include "tst_worksheet_files.moc"
