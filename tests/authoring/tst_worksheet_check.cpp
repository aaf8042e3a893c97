// What saving the wizard's boxes says and writes, as the wizard does it: the checks, then what the file
// cannot hold changed in the boxes, then the file and the register; and the catalogue's pages.
#include <QTemporaryDir>
#include <QTest>

#include "content_paths.h"
#include "test_files.h"
#include "worksheet_check.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

class TestWorksheetCheck : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    ContentPaths paths_;
    SharedValues shared_;

    // Every box filled: question q "Question number q?", answers "Answer qA" to "Answer qD", the tick on
    // answer (q - 1) % 4.
    static WizardContent filled(const QString& title = u"Pond life"_s) {
        WizardContent c{title, {}, {}, {}};
        for (int q = 0; q < kQuestions; ++q) {
            c.questions[q] = u"Question number %1?"_s.arg(q + 1);
            for (int j = 0; j < 4; ++j)
                c.answers[4 * q + j] = u"Answer %1%2"_s.arg(q + 1).arg(QChar(u'A' + j));
            c.ticks[4 * q + q % 4] = true;
        }
        return c;
    }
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
        row("title, a dot and numbers", -1, u"Year 3. Part 2"_s, -1, kSaved);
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
        WizardContent c = box == -2 ? WizardContent{} : filled();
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
        WizardContent c = filled();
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
