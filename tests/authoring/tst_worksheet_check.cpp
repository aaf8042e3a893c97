// What saving the wizard's boxes says and writes, as the wizard does it: the checks, then what the file
// cannot hold changed in the boxes, then the file and the register; and the catalogue's pages.
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "content_paths.h"
#include "test_files.h"
#include "worksheet_check.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;
using Edit = std::function<void(WizardContent&)>;
Q_DECLARE_METATYPE(Edit)

namespace {

// Every box filled: question q (1 to 10) "Question number q?", its answers "Answer qA" to "Answer qD", the
// tick on answer (q - 1) % 4.
WizardContent filled(const QString& title = u"Pond life"_s) {
    WizardContent c;
    c.title = title;
    for (int q = 0; q < kQuestions; ++q) {
        c.questions[q] = u"Question number %1?"_s.arg(q + 1);
        for (int j = 0; j < 4; ++j) c.answers[4 * q + j] = u"Answer %1%2"_s.arg(q + 1).arg(QChar(u'A' + j));
        c.ticks[4 * q + q % 4] = true;
    }
    return c;
}

}  // namespace

class TestWorksheetCheck : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    ContentPaths paths_;
    SharedValues shared_;

    // The wizard's Save: the message the teacher sees.
    QString save(WizardContent& c) {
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

    // The first thing wrong is named, and then nothing is written; only an empty box counts as empty.
    void checks_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("message");  // how it starts
        const auto row = [](const char* name, Edit edit, const QString& message) {
            QTest::newRow(name) << edit << message;
        };
        row(
            "empty title first, even with every box empty", [](WizardContent& c) { c = {}; },
            u"You have not chosen a title for your worksheet"_s);
        row(
            "a title that climbs out of the folder", [](WizardContent& c) { c.title = u"../evil"_s; },
            u"A worksheet title cannot contain any of these characters"_s);
        row(
            "an empty question", [](WizardContent& c) { c.questions[1].clear(); },
            u"You have not completed Question 2"_s);
        row(
            "an empty answer before two ticks",
            [](WizardContent& c) {
                c.answers[4 * 2 + 2].clear();
                c.ticks[4 * 2 + 3] = true;
            },
            u"You have not completed Question 3"_s);
        row(
            "no tick", [](WizardContent& c) { c.ticks[4 * 4] = false; },
            u"You have not ticked the correct answer for Question 5"_s);
        row(
            "two ticks", [](WizardContent& c) { c.ticks[4 * 6 + 3] = true; },
            u"You have ticked more than one correct answer for Question 7"_s);
        row(
            "blanks count as filled", [](WizardContent& c) { c.questions[7] = u"   "_s; }, kSaved);
    }
    void checks() {
        QFETCH(Edit, edit);
        QFETCH(QString, message);
        WizardContent c = filled();
        edit(c);
        const QString said = save(c);
        QVERIFY2(said.startsWith(message), qPrintable(said));
        QCOMPARE(QFile::exists(worksheetPath(paths_, c.title)), message == kSaved);
        QCOMPARE(reg() == " 0 \r\n", message != kSaved);
    }

    // What a teacher types comes back exactly from the saved worksheet, or is refused or changed in the box
    // with a message naming the question, and nothing is saved that time. The box: the title (-1), question
    // 3 (2) or its answer B (9 + 100).
    void typedTexts_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // kSaved: kept exactly
        QTest::addColumn<QString>("becomes");  // what the box then shows
        const QString q3 = u"Question 3 had "_s, again = u" Please check it and save again."_s;
        for (const auto& [what, text] :
             {std::pair("comma and ampersand", u"Salt & pepper, please"_s),
              std::pair("leading blank", u" Roots"_s), std::pair("blanks only", u"   "_s),
              std::pair("quote inside", u"The \"root\" hairs"_s),
              std::pair("beyond Windows-1252", u"Gdzie żyje żaba?"_s)}) {
            QTest::addRow("answer: %s", what) << 109 << text << kSaved << text;
            QTest::addRow("question: %s", what) << 2 << text << kSaved << text;
        }
        QTest::newRow("title: comma and ampersand")
            << -1 << u"Plants, pots & soil"_s << kSaved << u"Plants, pots & soil"_s;
        QTest::newRow("answer: line break")
            << 109 << u"Roots\nor stems"_s
            << q3 + u"a line break in it, which has been changed to a space."_s + again
            << u"Roots or stems"_s;
        QTest::newRow("question: CR LF")
            << 2 << u"Which part\r\nof a plant?"_s
            << q3 + u"a line break in it, which has been changed to a space."_s + again
            << u"Which part of a plant?"_s;
        QTest::newRow("answer: leading double quote")
            << 109 << u"\"Roots\" & \"stems\""_s
            << q3 +
                   u"double quotes that a worksheet cannot keep there, which have been changed to “ and ”."_s +
                   again
            << u"“Roots” & “stems”"_s;
        QTest::newRow("answer: unpaired surrogate")
            << 109 << u"Roots"_s + QChar(0xD83D)
            << q3 + u"a character that cannot be saved, which has been taken out."_s + again << u"Roots"_s;
        QTest::newRow("title: unpaired surrogate")
            << -1 << u"Pond"_s + QChar(0xDC00)
            << u"This worksheet title holds a character that cannot be saved. Please retype the title."_s
            << u"Pond"_s + QChar(0xDC00);
    }
    void typedTexts() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, becomes);
        WizardContent c = filled();
        QString& text = box < 0 ? c.title : box > 100 ? c.answers[box - 100] : c.questions[box];
        text = typed;
        QCOMPARE(save(c), message);
        QCOMPARE(text, becomes);
        QCOMPARE(QFile::exists(worksheetPath(paths_, c.title)), message == kSaved);
        if (message != kSaved) return;
        const std::optional<Worksheet> read = readWorksheetFile(worksheetPath(paths_, c.title));
        QVERIFY(read);
        QCOMPARE(*read, worksheetOf(c));
    }

    // The bytes: texts as earlier versions wrote them, but for those that need quotes to read back whole,
    // which the spare record after the title ("2") announces; the title then entered in the register.
    void savedBytes() {
        WizardContent c = filled(u"Plants, pots & soil"_s);
        c.questions[0] = u"Roots, stems or leaves?"_s;
        c.answers[1] = u"Salt & pepper"_s;
        QCOMPARE(save(c), kSaved);
        QByteArray expected =
            "\"Plants, pots & soil\"\r\n2\r\nRoots& stems or leaves?\r\nAnswer 1A\r\n\"Salt & pepper\"\r\n"
            "Answer 1C\r\nAnswer 1D\r\n1\r\n \r\n";
        for (int q = 2; q <= 10; ++q) {
            expected += "Question number " + QByteArray::number(q) + "?\r\n";
            for (char j : {'A', 'B', 'C', 'D'}) expected += "Answer " + QByteArray::number(q) + j + "\r\n";
            expected += QByteArray::number((q - 1) % 4 + 1) + "\r\n \r\n";
        }
        QCOMPARE(fileBytes(worksheetPath(paths_, c.title)), expected);
        QCOMPARE(reg(), QByteArray(" 1 \r\n\"Plants, pots & soil\"\r\n"));
    }

    // A full register takes no further name: the message, the register as it was, the file written first
    // kept.
    void fullRegister() {
        QVERIFY(writeFile(registerPath(paths_), registerBytes(sheetNames(1000))));
        const QByteArray before = reg();
        WizardContent c = filled(u"One more"_s);
        QCOMPARE(save(c), kSaveProblem);
        QCOMPARE(reg(), before);
        QVERIFY(QFile::exists(worksheetPath(paths_, c.title)));
    }

    // Page p (from 0) of a register of n names: how many it shows from which, its links and caption.
    void cataloguePages_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("3 on one page") << 3 << 0 << 3 << false << false;
        QTest::newRow("24 fill one page") << 24 << 0 << 24 << false << false;
        QTest::newRow("25: the first page") << 25 << 0 << 24 << false << true;
        QTest::newRow("25: the second holds one") << 25 << 1 << 1 << true << false;
        QTest::newRow("1000: page 42 holds the last 16") << 1000 << 41 << 16 << true << false;
    }
    void cataloguePages() {
        QFETCH(int, count);
        QFETCH(int, page);
        QFETCH(int, shown);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        QVERIFY(writeFile(registerPath(paths_), registerBytes(sheetNames(count))));
        QVERIFY(readRegister(registerPath(paths_), shared_));
        const CatalogPage p = catalogPage(shared_, page);
        QCOMPARE(p.names, sheetNames(count).mid(24 * page, shown));
        QCOMPARE(p.previous, previous);
        QCOMPARE(p.next, next);
        QCOMPARE(p.caption, u"Page %1"_s.arg(page + 1));
    }
};

QTEST_GUILESS_MAIN(TestWorksheetCheck)
#include "tst_worksheet_check.moc"
