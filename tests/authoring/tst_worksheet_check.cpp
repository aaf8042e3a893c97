// Worksheets on disk: the records of a worksheet file and of the register as they are written and read;
// then what saving the wizard's boxes says and writes, as the wizard does it: the checks, then what the file
// cannot hold changed in the boxes, then the file and the register; and the catalogue's pages.
#include <QTemporaryDir>
#include <QTest>

#include "content_paths.h"
#include "test_files.h"
#include "worksheet_check.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

namespace {

// Question q (1 to 10) reads "Question q?" with answers "Aq" to "Dq", the right one (q - 1) % 4 + 1.
Worksheet sample(const QString& title = QStringLiteral("Minibeasts")) {
    Worksheet w{title, {}};
    for (int q = 1; q <= kQuestions; ++q)
        w.questions[q - 1] = {QStringLiteral("Question %1?").arg(q),
                              {QStringLiteral("A%1").arg(q), QStringLiteral("B%1").arg(q),
                               QStringLiteral("C%1").arg(q), QStringLiteral("D%1").arg(q)},
                              (q - 1) % 4 + 1};
    return w;
}

}  // namespace

class TestWorksheetCheck : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    const QString sheet_ = dir_.filePath(u"sheet.txt"_s);
    ContentPaths paths_;
    SharedValues shared_;

    // The wizard's Save: the message the teacher sees.
    QString wizardSave(WizardContent& c) {
        QString said = checkWorksheet(c);
        if (said.isEmpty()) said = fitToFile(c);
        return said.isEmpty() ? saveWorksheet(paths_, shared_, c) : said;
    }
    QByteArray reg() { return fileBytes(registerPath(paths_)); }

  private Q_SLOTS:
    void init() {
        QDir(dir_.path()).removeRecursively();
        paths_ = ContentPaths(dir_.path(), dir_.filePath(u"multiple"_s));
        shared_ = {};
        QVERIFY(writeFile(registerPath(paths_), " 0 \r\n"));
    }

    // A text in the title or an answer either reads back exactly, or is refused and nothing is written.
    // Quotes are written only where needed: a plain worksheet's bytes are as earlier versions wrote them.
    void textsReadBackExactly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("spare");  // the record after the title; empty: the text is refused
        for (const auto& [name, text] : {std::pair("comma", u"Roots, stems"_s), std::pair("empty", QString()),
                                         std::pair("leading zero-width no-break space", u"\uFEFFRoots"_s),
                                         std::pair("as a byte-order mark in Windows-1252", u"ï»¿Roots"_s)})
            QTest::newRow(name) << text << " \r"_ba;
        for (const auto& [name, text] :
             {std::pair("ampersand and comma", u"Salt & pepper, please"_s),
              std::pair("leading blank", u" Roots"_s), std::pair("leading tab", u"\tRoots"_s)})
            QTest::newRow(name) << text << "2\r"_ba;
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
        QCOMPARE(textFitsFile(text), !spare.isEmpty());
        for (const bool inTitle : {false, true}) {
            QFile::remove(sheet_);
            Worksheet w = sample(inTitle ? text : u"Plants"_s);
            w.questions[4].answers[1] = text;
            QCOMPARE(writeWorksheet(sheet_, w), !spare.isEmpty());
            QCOMPARE(QFile::exists(sheet_), !spare.isEmpty());
            if (spare.isEmpty()) continue;
            QCOMPARE(readWorksheetFile(sheet_), w);
            QCOMPARE(fileBytes(sheet_).split('\n').value(1), spare);
        }
    }

    // A plain worksheet's bytes are as earlier versions wrote them, a comma as "&"; and their files read as
    // they always did: "&" as ",", a leading quote dropped with whatever follows its partner.
    void earlierVersionsFiles() {
        Worksheet w = sample();
        w.questions[0].text = u"Roots, stems or leaves?"_s;
        QVERIFY(writeWorksheet(sheet_, w));
        QByteArray old = "Minibeasts\r\n \r\nRoots& stems or leaves?\r\n";
        for (int q = 1; q <= kQuestions; ++q) {
            if (q > 1) old += "Question " + QByteArray::number(q) + "?\r\n";
            for (char j : {'A', 'B', 'C', 'D'}) old += j + QByteArray::number(q) + "\r\n";
            old += QByteArray::number((q - 1) % 4 + 1) + "\r\n \r\n";
        }
        QCOMPARE(fileBytes(sheet_), old);
        old.replace("\r\nB5\r\n", "\r\nSalt & pepper\r\n").replace("\r\nC5\r\n", "\r\n\"A&B\" more\r\n");
        QVERIFY(writeFile(sheet_, old));
        const std::optional<Worksheet> read = readWorksheetFile(sheet_);
        QCOMPARE(read->questions[4].answers[1], u"Salt , pepper"_s);
        QCOMPARE(read->questions[4].answers[2], u"A,B"_s);
    }

    // A missing file reads as nothing too: the save test reads the files of refused titles.
    void damagedWorksheetsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QVERIFY(writeWorksheet(sheet_, sample()));
        const QByteArray good = fileBytes(sheet_);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("71 records") << good.left(good.lastIndexOf("\r\n", good.size() - 3) + 2);
        QTest::newRow("half a worksheet") << good.left(good.size() / 2);
        for (const char* digit : {"5", "12", "0"})
            QTest::newRow(qPrintable(QStringLiteral("answer '%1'").arg(QLatin1String(digit))))
                << QByteArray(good).replace("\r\nD1\r\n1\r\n", "\r\nD1\r\n" + QByteArray(digit) + "\r\n");
    }
    void damagedWorksheetsRefused() {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeFile(sheet_, bytes));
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
        const QByteArray ab = registerBytes({"A", "B"}), full = registerBytes(sheetNames(1000));
        const QByteArray broken = " 4 \r\nA\r\nB\r\n";  // a count above its names
        row("read: extra names ignored", " 1 \r\nA\r\nB\r\n", "", true, {}, {"A"});
        row("read: a count above the names keeps what was read", broken, "", false, {}, {"A", "B"});
        row("read: garbage count", "\x01\x02garbage\r\nA\r\n", "", false, {}, {});
        row("read: negative count", " -2 \r\nA\r\n", "", false, {}, {});
        row("read: past 1000 stops at 1000", registerBytes(sheetNames(1005)), "", false, {},
            sheetNames(1000));
        row("add: other case is another name", ab, "+a", true, registerBytes({"A", "B", "a"}), {"A", "B"});
        row("add: a comma title quoted", ab, "+A, b", true, " 3 \r\nA\r\nB\r\n\"A, b\"\r\n", {"A", "B"});
        row("add: a leading blank quoted", ab, "+ C", true, " 3 \r\nA\r\nB\r\n\" C\"\r\n", {"A", "B"});
        row("add: the 1000th", registerBytes(sheetNames(999)), "+Sheet 1000", true, full, sheetNames(999));
        row("add: full, no 1001st", full, "+Sheet 1001", false, {}, sheetNames(1000));
        row("add: full, but a known name saves", full, "+Sheet 500", true, {}, sheetNames(1000));
        row("add: a register that does not read whole is kept", broken, "+C", false, {}, {});
        row("delete: the second of three", registerBytes({"A", "B", "C"}), "-B", true,
            registerBytes({"A", "C"}), {"A", "C"});
        row("delete: case must match", ab, "-a", true, {}, {"A", "B"});
        row("delete: the last of equal names", registerBytes({"A", "B", "A", "C"}), "-A", true,
            registerBytes({"A", "B", "C"}), {"A", "B", "C"});
        row("delete: no register", "-", "-A", false, {}, {});
    }
    void registerFile() {
        QFETCH(QByteArray, before);
        QFETCH(QString, action);
        QFETCH(bool, ok);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, names);
        const QString path = registerPath(paths_);
        QVERIFY(before == "-" ? QFile::remove(path) : writeFile(path, before));
        SharedValues m;
        const QString title = action.mid(1);
        QCOMPARE(action.isEmpty()          ? bt::readRegister(path, m)
                 : action.startsWith(u'+') ? trackworksheets(path, title, m)
                                           : delworksheet(path, title, m),
                 ok);
        QCOMPARE(QFile::exists(path), before != "-");
        if (before != "-") QCOMPARE(fileBytes(path), after.isEmpty() ? before : after);
        QCOMPARE(QStringList(m.worksheetnames.begin() + 1, m.worksheetnames.begin() + 1 + m.worksheetcount),
                 names);
    }

    // A box of a filled wizard typed into (or pasted), a tick changed: the first thing wrong is named and
    // nothing is written; what the file cannot hold is changed in its box, named by its question, and
    // nothing is written; otherwise what was typed reads back exactly. Only an empty box counts as empty.
    void save_data() {
        QTest::addColumn<int>("box");  // -1 the title, 0-9 a question, 10 + i answer i; -2 all empty, -3 none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tick");         // the tick box changed; -1 none
        QTest::addColumn<QString>("message");  // how it starts
        QTest::addColumn<QString>("becomes");  // what the box then holds; null: as typed
        const auto row = [](const char* name, int box, const QString& typed, int tick, const QString& message,
                            const QString& becomes = {}) {
            QTest::newRow(name) << box << typed << tick << message << becomes;
        };
        const int q3b = 10 + 4 * 2 + 1;
        const QString q3 = u"Question 3 had "_s, again = u" Please check it and save again."_s,
                      lineBreak = q3 + u"a line break in it, which has been changed to a space."_s + again;
        row("every box empty: the title first", -2, {}, -1, u"You have not chosen a title"_s);
        row("a title the files refuse", -1, u"../evil"_s, -1, u"A worksheet title cannot contain"_s);
        row("an empty question", 1, u""_s, -1, u"You have not completed Question 2"_s);
        row("an empty answer before two ticks", 10 + 4 * 2 + 2, u""_s, 4 * 2 + 3,
            u"You have not completed Question 3"_s);
        row("no tick", -3, {}, 4 * 4, u"You have not ticked the correct answer for Question 5"_s);
        row("two ticks", -3, {}, 4 * 6 + 3, u"You have ticked more than one correct answer for Question 7"_s);
        row("blanks count as filled", 7, u"   "_s, -1, kSaved);
        row("an answer of blanks", q3b, u"   "_s, -1, kSaved);
        row("an answer with quotes inside", q3b, u"The \"root\" hairs"_s, -1, kSaved);
        row("title, comma and ampersand", -1, u"Plants, pots & soil"_s, -1, kSaved);
        row("title, a dot and numbers", -1, u"Year 3. Week 2"_s, -1, kSaved);
        row("title, beyond Windows-1252", -1, u"Łąka i staw"_s, -1, kSaved);
        row("title, a blank first", -1, u" Pond"_s, -1, u"A worksheet title cannot begin or end"_s);
        row("title, a tab", -1, u"a\tb"_s, -1, u"A worksheet title cannot contain a control"_s);
        row("title, a dot", -1, u"."_s, -1, u"A worksheet title needs letters"_s);
        row("title, invisible only", -1, QString(2, QChar(0x200B)), -1, u"A worksheet title needs letters"_s);
        row("title, the register's own name", -1, u"Track"_s, -1, u"The title \"Track\" is used"_s);
        row("title, too long", -1, QString(300, u'x'), -1, u"This worksheet title is too long"_s);
        row("answer, line break", q3b, u"Roots\nor stems"_s, -1, lineBreak, u"Roots or stems"_s);
        row("question, CR LF", 2, u"Which part\r\nof a plant?"_s, -1, lineBreak, u"Which part of a plant?"_s);
        row("answer, quotes", q3b, u"\"Roots\" & \"stems\""_s, -1,
            q3 + u"double quotes that a worksheet cannot keep there, which have been changed to “ and ”."_s +
                again,
            u"“Roots” & “stems”"_s);
        row("answer, unpaired surrogate", q3b, u"Roots"_s + QChar(0xD83D), -1,
            q3 + u"a character that cannot be saved, which has been taken out."_s + again, u"Roots"_s);
        row("title, unpaired surrogate", -1, u"Pond"_s + QChar(0xDC00), -1,
            u"This worksheet title holds a character that cannot be saved. Please retype the title."_s);
    }
    void save() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(int, tick);
        QFETCH(QString, message);
        QFETCH(QString, becomes);
        WizardContent c = box == -2 ? WizardContent{} : contentOf(sample());
        QString* edited = box == -1   ? &c.title
                          : box >= 10 ? &c.answers[box - 10]
                          : box >= 0  ? &c.questions[box]
                                      : nullptr;
        if (edited) *edited = typed;
        if (tick >= 0) c.ticks[tick] = !c.ticks[tick];
        const QString said = wizardSave(c);
        QVERIFY2(said.startsWith(message), qPrintable(said));
        if (edited) QCOMPARE(*edited, becomes.isNull() ? typed : becomes);
        QCOMPARE(reg() == " 0 \r\n", message != kSaved);
        const std::optional<Worksheet> read = readWorksheetFile(worksheetPath(paths_, c.title));
        QCOMPARE(read, message == kSaved ? std::optional(worksheetOf(c)) : std::nullopt);
    }

    // A full register takes no further name: the register stays as it was, and the new file is taken back.
    void fullRegister() {
        QVERIFY(writeFile(registerPath(paths_), registerBytes(sheetNames(1000))));
        WizardContent c = contentOf(sample());
        QCOMPARE(wizardSave(c), kSaveProblem);
        QCOMPARE(reg(), registerBytes(sheetNames(1000)));
        QVERIFY(!QFile::exists(worksheetPath(paths_, c.title)));
    }

    // Page p (from 0) of a register of n names: the names it shows, its links, its caption.
    void cataloguePages() {
        const struct {
            int count, page, shown;
            bool previous, next;
        } pages[] = {{24, 0, 24, false, false},
                     {25, 0, 24, false, true},
                     {25, 1, 1, true, false},
                     {1000, 41, 16, true, false}};
        for (const auto& [count, page, shown, previous, next] : pages) {
            QVERIFY(writeFile(registerPath(paths_), registerBytes(sheetNames(count))));
            QVERIFY(readRegister(registerPath(paths_), shared_));
            const CatalogPage p = catalogPage(shared_, page);
            const QString row = u"page %1 of %2 names"_s.arg(page + 1).arg(count);
            QVERIFY2(p.names == sheetNames(count).mid(24 * page, shown), qPrintable(row));
            QVERIFY2(p.previous == previous && p.next == next, qPrintable(row));
            QCOMPARE(p.caption, u"Page %1"_s.arg(page + 1));
        }
    }
};

QTEST_GUILESS_MAIN(TestWorksheetCheck)
#include "tst_worksheet_check.moc"
