// The class record as a class and its teacher use it: pupils choose their names and take activities, the
// teacher opens the record behind the password, reads the grid and a pupil's tries, edits the class list,
// prints, saves and deletes.
#include <QTest>

#include "class_record.h"
#include "class_record_screen.h"
#include "test_program.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

namespace {
const QString kPupils = u"pupils"_s;
const QString kRecord = u"classrec"_s;
const QString kPassword = u"Owls & otters 7"_s;
}  // namespace

class TestClassRecordScreens : public ProgramTest {
    Q_OBJECT

    bool writeClass(const QStringList& names) {
        return writeClassList(t_->worksheets() + u"/class.csv"_s, names);
    }
    QList<ResultRecord> records() { return readResultsFile(t_->worksheets() + u"/results.csv"_s).records; }
    RecordTable* table() { return t_->find<RecordTable>(kRecord, u"Grid1"_s); }
    QStringList row(int r) {
        QStringList texts;
        for (int c = 0; c < 4; ++c) texts << table()->text(r, c);
        return texts;
    }
    // From the menu: the name chooser, then the name on its page.
    bool choose(int slot, int page = 0) {
        bool ok = t_->click(kMenu, u"Label2"_s, intro0Pupil);
        for (int p = 0; p < page; ++p) ok = ok && t_->click(kPupils, u"Label3"_s, 1);
        return ok && t_->click(kPupils, u"Label2"_s, slot) && t_->top() == kMenu;
    }
    // The teacher's entry, with these words typed into the boxes it asks.
    bool openRecord(const QStringList& typed) {
        t_->dialogs.texts = typed;
        return t_->click(kMenu, u"Label2"_s, intro0Record);
    }
    static constexpr int intro0Record = 21;
    static constexpr int intro0Pupil = 22;

  private Q_SLOTS:
    // Two pupils on one program: a topic's quiz and board, and a teacher's worksheet, recorded as theirs;
    // the grid and a pupil's tries show exactly those.
    void aLessonByTwoPupils() {
        QVERIFY(writeClass({u"Zoë Łukasiewicz"_s, u"Ben Ali"_s}));
        QVERIFY(t_->addWorksheets({u"Pond life"_s}));
        QVERIFY(t_->startAtMenu());
        QCOMPARE(t_->text(kMenu, u"Label2"_s, intro0Pupil), u"Choose your name"_s);
        QVERIFY(t_->click(kMenu, u"Label2"_s, 1) && t_->click(u"parts"_s, u"Label3"_s, 0));  // unrecorded
        QVERIFY(t_->answerQuiz() && t_->click(kResults, u"Label3"_s, 1) &&
                t_->click(u"parts"_s, u"Label3"_s, 2));
        QVERIFY(records().isEmpty());

        QVERIFY(choose(0));
        QCOMPARE(t_->text(kMenu, u"Label2"_s, intro0Pupil), u"Zoë Łukasiewicz"_s);
        QVERIFY(t_->click(kMenu, u"Label2"_s, 1) && t_->click(u"parts"_s, u"Label3"_s, 1));  // the labelling
        const QString board = t_->top();
        for (int k = 0; k < 7; ++k)
            drag(t_->find(board, u"Label2"_s, k),
                 t_->find(board, u"Label1"_s, k < 2 ? 1 - k : k)->geometry().center());
        QVERIFY(t_->click(board, u"Label3"_s, 2));  // Check Score: below full marks no review is offered
        QCOMPARE(t_->text(kResults, u"Label1"_s), u"Good work. You have scored 5 out of 7."_s);
        QVERIFY(!t_->shown(kResults, u"Label3"_s, 0) && !t_->shown(kResults, u"Label5"_s));
        QVERIFY(t_->shown(kResults, u"Label6"_s) && t_->click(kResults, u"Label3"_s, 1));
        QCOMPARE(t_->find(board, u"Label2"_s, 0)->pos(), t_->find(board, u"Label1"_s, 1)->pos());  // as left
        QVERIFY(t_->click(board, u"Label3"_s, 0) &&
                t_->click(u"parts"_s, u"Label3"_s, 0));  // the quiz, blank
        QVERIFY(t_->answerQuiz({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true) && t_->click(kResults, u"Label3"_s, 1));
        QVERIFY(t_->click(u"parts"_s, u"Label3"_s, 2));

        QVERIFY(choose(1));
        QVERIFY(t_->openFromCatalogue() && t_->answerQuiz({3, 8}));
        QVERIFY(t_->click(kResults, u"Label3"_s, 1) && t_->click(kCatalogue, u"Label2"_s, 0));
        QVERIFY(t_->openFromCatalogue() && t_->answerQuiz());
        QCOMPARE(t_->text(kResults, u"Text1"_s), u"Ben Ali"_s);  // the certificate's name, ready

        const QList<ResultRecord> kept = records();
        QCOMPARE(kept.size(), 4);
        const auto brief = [](const ResultRecord& r) {
            QStringList wrong;
            for (int q : r.wrong) wrong << QString::number(q);
            return QStringList{r.pupil, r.activity, r.kind, u"%1/%2"_s.arg(r.score).arg(r.outof),
                               wrong.join(u' ')};
        };
        QCOMPARE(brief(kept[0]), (QStringList{u"Zoë Łukasiewicz"_s, u"Parts of a Plant"_s, u"labelling"_s,
                                              u"5/7"_s, u"1 2"_s}));
        QCOMPARE(brief(kept[1]), (QStringList{u"Zoë Łukasiewicz"_s, u"Parts of a Plant"_s, u"quiz"_s,
                                              u"0/10"_s, u"1 2 3 4 5 6 7 8 9 10"_s}));
        QCOMPARE(brief(kept[2]),
                 (QStringList{u"Ben Ali"_s, u"Pond life"_s, u"worksheet"_s, u"8/10"_s, u"3 8"_s}));
        QCOMPARE(brief(kept[3]),
                 (QStringList{u"Ben Ali"_s, u"Pond life"_s, u"worksheet"_s, u"10/10"_s, u""_s}));

        QVERIFY(t_->click(kResults, u"Label3"_s, 1) && t_->click(kCatalogue, u"Label2"_s, 0));
        QVERIFY(openRecord({kPassword, kPassword}));
        QCOMPARE(t_->top(), kRecord);
        QCOMPARE(table()->rowCount(), 2);
        QCOMPARE(row(0),
                 (QStringList{u"Zoë Łukasiewicz"_s, u"best 5, last 5"_s, u"best 0, last 0"_s, u"-"_s}));
        QCOMPARE(row(1), (QStringList{u"Ben Ali"_s, u"-"_s, u"-"_s, u"best 10, last 10"_s}));
        QTest::mouseClick(table(), Qt::LeftButton, {}, QPoint(20, table()->height() * 2 / 10));  // Ben's row
        QCOMPARE(table()->rowCount(), 2);
        QCOMPARE(table()->text(0, 3), u"10 of 10"_s);  // newest first
        QCOMPARE(table()->text(1, 4), u"3, 8"_s);
    }

    // The password: set the first time (typed twice alike), then asked each time; nothing opens otherwise.
    void thePassword_data() {
        QTest::addColumn<QStringList>("first");  // typed at the first opening
        QTest::addColumn<QStringList>("then");   // typed at the next; empty: no next
        QTest::addColumn<bool>("opened");        // the last opening
        QTest::addColumn<QString>("said");
        QTest::newRow("set, then right")
            << QStringList{kPassword, kPassword} << QStringList{kPassword} << true << QString();
        QTest::newRow("set, then wrong")
            << QStringList{kPassword, kPassword} << QStringList{u"owls & otters 7"_s} << false
            << u"That password is not right."_s;
        QTest::newRow("set, then its start only")
            << QStringList{kPassword, kPassword} << QStringList{u"Owls & otters"_s} << false
            << u"That password is not right."_s;
        QTest::newRow("set, then cancelled")
            << QStringList{kPassword, kPassword} << QStringList{} << false << QString();
        QTest::newRow("two different") << QStringList{kPassword, u"Owls"_s} << QStringList() << false
                                       << u"The two passwords were not the same. Nothing has been set."_s;
        QTest::newRow("too short") << QStringList{u"owl"_s} << QStringList() << false
                                   << u"A password needs at least 6 characters. Nothing has been set."_s;
    }
    void thePassword() {
        QFETCH(QStringList, first);
        QFETCH(QStringList, then);
        QFETCH(bool, opened);
        QFETCH(QString, said);
        QVERIFY(t_->startAtMenu() && openRecord(first));
        if (first.size() == 2 && first[0] == first[1]) {
            QCOMPARE(t_->top(), kRecord);
            QVERIFY(t_->click(kRecord, u"Label3"_s, 8));  // Exit
            t_->dialogs.shown.clear();
            QVERIFY(openRecord(then));
        }
        QCOMPARE(t_->top() == kRecord, opened);
        QCOMPARE(t_->dialogs.shown.size() > 0 && t_->dialogs.shown.last() == said, !said.isEmpty());
        const QString key = t_->worksheets() + u"/teacher.key"_s;
        QCOMPARE(QFile::exists(key), first.size() == 2 && first[0] == first[1]);
        QVERIFY(!fileBytes(key).contains("otters"));
    }

    // The class list made and changed by the teacher: a name added, one renamed (its records follow), one
    // removed (its records stay); the chooser pages a large class; printing and saving; deleting records.
    void classListAndRecords() {
        QStringList names;
        for (int i = 1; i <= 40; ++i) names << u"Pupil %1"_s.arg(i);
        QVERIFY(writeClass(names));
        for (const QString& n : {u"Pupil 38"_s, u"Pupil 2"_s})
            QVERIFY(appendResult(t_->worksheets() + u"/results.csv"_s,
                                 {u"2026-12-13 10:00:00"_s, n, u"Habitats"_s, u"quiz"_s, 9, 10, {4}, 95}));
        QVERIFY(t_->startAtMenu() && choose(1, 1));  // the second page's second name
        QCOMPARE(t_->context().shared.pupil, u"Pupil 38"_s);
        QVERIFY(openRecord({kPassword, kPassword}) && t_->click(kRecord, u"Label3"_s, 6));  // Class List
        t_->dialogs.texts = {u"Pupil 2"_s, u"Anya"_s};
        QVERIFY(t_->click(kRecord, u"Label3"_s, 4));  // Add Pupil: a name already there
        QCOMPARE(t_->dialogs.shown.last(), u"Pupil 2 is already on the class list."_s);
        QVERIFY(t_->click(kRecord, u"Label3"_s, 4));
        QTest::mouseClick(table(), Qt::LeftButton, {},
                          QPoint(table()->width() / 2, table()->height() * 2 / 10));
        t_->dialogs.texts = {u"Petra"_s};
        QVERIFY(t_->click(kRecord, u"Label3"_s, 5));  // Rename Pupil 17 (second column, second row)
        t_->dialogs.answers = {true};
        QTest::mouseClick(table(), Qt::LeftButton, {}, QPoint(20, table()->height() * 2 / 10));
        QVERIFY(t_->click(kRecord, u"Label3"_s, 6));  // Remove Pupil 2
        QStringList expected = names;
        expected.removeAll(u"Pupil 2"_s);
        expected[expected.indexOf(u"Pupil 17"_s)] = u"Petra"_s;
        expected << u"Anya"_s;
        QCOMPARE(readClassListFile(t_->worksheets() + u"/class.csv"_s).pupils, expected);

        QVERIFY(t_->click(kRecord, u"Label3"_s, 8));  // back to the grid: Pupil 2 still has a row
        QCOMPARE(table()->text(0, 0), u"Pupil 1"_s);
        t_->printer.ops.clear();
        QVERIFY(t_->click(kRecord, u"Label3"_s, 4));  // Print Record: 41 pupils, two landscape pages
        QCOMPARE(t_->printer.ops.first(), u"landscape"_s);
        QCOMPARE(t_->printer.ops.count(u"page"_s), 1);
        QVERIFY(t_->printer.ops.contains(u"print 'Pupil 2'"_s));
        t_->dialogs.savePath = t_->folder() + u"/saved.csv"_s;
        QVERIFY(t_->click(kRecord, u"Label3"_s, 5));
        QVERIFY(fileBytes(t_->dialogs.savePath).contains("\r\nPupil 38,\"best 9, latest 9 of 10\"\r\n"));

        t_->dialogs.answers = {false, true};
        QVERIFY(t_->click(kRecord, u"Label3"_s, 7) && t_->click(kRecord, u"Label3"_s, 7));  // No, then Yes
        QVERIFY(records().isEmpty());
        QVERIFY(QFile::exists(t_->worksheets() + u"/class.csv"_s));
    }
};

QTEST_MAIN(TestClassRecordScreens)
#include "tst_class_record_screens.moc"
