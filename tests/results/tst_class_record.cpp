// The class list and the results file as the files hold them; the teacher's password checked as it is
// typed. Setting and asking for it: tst_class_record_screens.
#include <QTemporaryDir>
#include <QTest>

#include "class_record.h"
#include "teacher_password.h"
#include "test_files.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

namespace {

ResultRecord record(const QString& pupil, const QString& activity = u"Parts of a Plant"_s, int score = 7) {
    return {u"2026-12-13 14:05:09"_s, pupil, activity, u"quiz"_s, score, 10, {2, 5, 9}, 184};
}

const QByteArray kHeader =
    "\xEF\xBB\xBF"
    "Date and time,Pupil,Activity,Kind,Score,Out of,Wrong questions,Seconds\r\n";

}  // namespace

class TestClassRecord : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString file_;

  private Q_SLOTS:
    void init() {
        file_ = dir_.filePath(u"results.csv"_s);
        QFile::remove(file_);
    }

    // Names and titles a spreadsheet would misread (commas, quotes, formula signs) read back exactly, on
    // the class list and in the results.
    void textsReadBackExactly() {
        const QStringList names{u"Amy Jones"_s,       u"O'Brien, Siobhán"_s, u"\"Kit\" Marsh"_s,
                                u"Zoë Łukasiewicz"_s, u"王小明"_s,           u"Ahmed العربي"_s,
                                u"Mr. Tumnus"_s,      u"Année 3 élève"_s,    u"9 Lives"_s};
        for (const QString& n : names) QVERIFY2(pupilNameProblem(n, {}).isEmpty(), qPrintable(n));
        QVERIFY(writeClassList(dir_.filePath(u"class.csv"_s), names));
        const ClassList list = readClassListFile(dir_.filePath(u"class.csv"_s));
        QCOMPARE(list.pupils, names);
        QVERIFY(list.problem.isEmpty());
        const QStringList titles{u"=SUM(A1:A9), +1 & \"more\""_s, u"'Tis the season"_s};
        for (int i = 0; i < names.size(); ++i) QVERIFY(appendResult(file_, record(names[i], titles[i % 2])));
        const QByteArray bytes = fileBytes(file_);
        QVERIFY(bytes.startsWith(kHeader));
        QVERIFY(
            bytes.contains("\r\n2026-12-13 14:05:09,Amy Jones,\"'=SUM(A1:A9), +1 & \"\"more\"\"\",quiz,"));
        QVERIFY(bytes.contains(
            "\r\n2026-12-13 14:05:09,\"O'Brien, Siobhán\",''Tis the season,quiz,7,10,2 5 9,184\r\n"));
        const ResultRecords read = readResultsFile(file_);
        QVERIFY(read.problem.isEmpty());
        QCOMPARE(read.records.size(), names.size());
        for (int i = 0; i < names.size(); ++i) QCOMPARE(read.records[i], record(names[i], titles[i % 2]));
    }

    void pupilNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty") << u"  "_s << u"Please type the pupil's name."_s;
        QTest::newRow("26 characters")
            << QString(26, u'a') << u"A pupil's name can be at most 25 characters long."_s;
        QTest::newRow("blank at the end")
            << u"Amy "_s << u"A pupil's name cannot begin or end with a space."_s;
        QTest::newRow("line break") << u"Amy\nJones"_s
                                    << u"A pupil's name cannot hold that character. Please retype it."_s;
        QTest::newRow("formula") << u"=1+1"_s << u"A pupil's name must begin with a letter or a number."_s;
        QTest::newRow("twice, other case") << u"amy jones"_s << u"amy jones is already on the class list."_s;
    }
    void pupilNames() {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        QCOMPARE(pupilNameProblem(name, {u"Amy Jones"_s}), problem);
    }

    // A file edited by hand, damaged or cut short: every row that reads is kept, the others are named in one
    // sentence, and the next record is appended whole after them without changing them.
    void damagedResults_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("problem");
        const QByteArray good = resultRow(record(u"Amy"_s));
        const QByteArray cut = good.left(30);
        QTest::newRow("no header, no mark") << good + good << 2 << QString();
        QTest::newRow("cut short by a crash")
            << kHeader + good + cut << 1
            << u"Row 3 of results.csv could not be read and has been left as it is."_s;
        QTest::newRow("LF line ends, blank rows")
            << kHeader + QByteArray(good).replace("\r\n", "\n") + "\n\n" + good << 2 << QString();
        QByteArray bad;
        for (const char* row : {"2026-12-13 14:05:09,Amy,Plants,quiz,11,10,,5",      // score above out of
                                "2026-12-13,Amy,Plants,quiz,1,10,,5",                // no time
                                "2026-12-13 14:05:09,,Plants,quiz,1,10,,5",          // no pupil
                                "2026-12-13 14:05:09,Amy,Plants,quiz,1,10,5 2,5",    // wrong ones not rising
                                "2026-12-13 14:05:09,Amy,Plants,quiz,1,10,0,5",      // no question 0
                                "2026-12-13 14:05:09,Amy,\"Plants,quiz,1,10,,5",     // quote not closed
                                "2026-12-13 14:05:09,Amy,Plants,quiz,1,10,,-5",      // time below zero
                                "2026-12-13 14:05:09,\xff\xfe,Plants,quiz,1,10,,5",  // not UTF-8
                                "2026-12-13 14:05:09,Amy,Plants,quiz,1,10,,5,extra"})
            bad += QByteArray(row) + "\r\n";
        QTest::newRow("nine damaged rows")
            << kHeader + good + bad << 1
            << u"Rows 3, 4, 5, 6, 7, 8, 9, 10 and 1 more of results.csv could not be "
               "read and have been left as they are."_s;
    }
    void damagedResults() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, read);
        QFETCH(QString, problem);
        QVERIFY(writeFile(file_, bytes));
        ResultRecords r = readResultsFile(file_);
        QCOMPARE(r.records.size(), read);
        QCOMPARE(r.problem, problem);
        QVERIFY(appendResult(file_, record(u"Ben"_s)));
        QVERIFY(fileBytes(file_).startsWith(bytes));
        r = readResultsFile(file_);
        QCOMPARE(r.records.size(), read + 1);
        QCOMPARE(r.records.last(), record(u"Ben"_s));
        QCOMPARE(r.problem, problem);
        // A pupil's records deleted: the other records and the rows that cannot be read stay.
        QVERIFY(changeResults(file_, [](ResultRecord& rec) { return rec.pupil != u"Amy"_s; }));
        r = readResultsFile(file_);
        QCOMPARE(r.records, QList{record(u"Ben"_s)});
        QCOMPARE(r.problem.isEmpty(), problem.isEmpty());
        QVERIFY(deleteResults(file_) && !QFile::exists(file_));
    }

    // Each text typed is checked ahead, and each answer is for exactly the text asked about.
    void passwordCheckedAsTyped() {
        const QString key = dir_.filePath(u"teacher.key"_s), right = u"Owls & otters 7"_s;
        QVERIFY(setPassword(key, right));
        PasswordCheck check(key);
        for (const QString& text : {u"O"_s, right, right + u'7'}) check.typed(text);
        QVERIFY(check.matches(right));
        QVERIFY(!check.matches(right + u'7') && !check.matches(u"O"_s) && !check.matches(u"Owls"_s));
    }
};

QTEST_GUILESS_MAIN(TestClassRecord)
#include "tst_class_record.moc"
