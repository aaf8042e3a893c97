// Topics are content: every topic file lights its menu entry and runs, by the pupil's clicks and drags and
// by keyboard, to full marks in its quiz and every activity; a topic added as a file alone does the same; and
// a broken topic file greys its entry, logs one line naming the file, the place and the fault, and crashes
// nothing.

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "content_check.h"
#include "picture_box.h"
#include "test_program.h"
#include "topic_file.h"
#include "topic_page.h"
#include "welldone.h"
#include "worksheet_files.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

namespace {

// A topic no code names: the one on the Habitats entry, under a key and with a quiz of its own.
void addTopic(const QString& folder) {
    for (const QFileInfo& f : QDir(folder + u"/topics"_s).entryInfoList({u"*.json"_s})) {
        std::optional<Topic> topic = readTopic(fileBytes(f.filePath())).topic;
        if (!topic || topic->menuEntry != 8) continue;
        topic->key = u"pond"_s;
        topic->worksheet = u"multiple/Pond Quiz.txt"_s;
        QVERIFY(QFile::remove(f.filePath()) &&
                writeFile(folder + u"/topics/pond.json"_s, writeTopic(*topic)));
    }
    QVERIFY(writeFile(folder + u"/multiple/Pond Quiz.txt"_s, testSheet(u"Pond Quiz"_s)));
}

}  // namespace

class TestTopics : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> t_;

    const ActivityResult& shownResult() { return static_cast<Welldone*>(t_->screen(kResults))->result(); }

  private Q_SLOTS:
    void cleanup() { t_.reset(); }

    void everyTopicToFullMarks_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("added");
        QStringList keys;
        for (const QFileInfo& f : QDir(sourceContent() + u"/topics"_s).entryInfoList({u"*.json"_s}))
            keys << f.completeBaseName();
        QVERIFY(keys.contains(u"parts"_s) && keys.contains(u"locality"_s));
        for (const QString& key : keys) QTest::newRow(qPrintable(key)) << key << false;
        QTest::newRow("a topic added from a file alone") << u"pond"_s << true;
    }
    void everyTopicToFullMarks() {
        QFETCH(QString, key);
        QFETCH(bool, added);
        t_ = std::make_unique<TestProgram>(true, [added](const QString& folder) {
            if (added) addTopic(folder);
        });
        const TopicCatalogue& topics = t_->program().topics();
        QVERIFY2(topics.problems.isEmpty(), qPrintable(topics.problems.join(u'\n')));
        const auto found = std::find_if(topics.topics.begin(), topics.topics.end(),
                                        [&](const Topic& t) { return t.key == key; });
        QVERIFY(found != topics.topics.end());
        const Topic& topic = *found;
        // What is read is what is written back.
        QCOMPARE(readTopic(writeTopic(topic)).topic, std::optional<Topic>(topic));

        QVERIFY(t_->startAtMenu());
        QVERIFY(t_->click(kMenu, u"Option2"_s));  // Sound Off: the whole run is silent
        t_->sound.played.clear();
        QVERIFY(t_->click(kMenu, u"Label2"_s, topic.menuEntry));  // lit: tst_title_and_menu
        QCOMPARE(t_->top(), key);
        QCOMPARE(t_->text(key, u"Label1"_s), topic.title);
        auto* picture = t_->find<PictureBox>(key, u"Image1"_s);
        QVERIFY(picture->hasPicture());
        QCOMPARE(picture->x(), (800 - picture->width()) / 2);  // centred under the title

        // The quiz, every answer right.
        const std::optional<Worksheet> sheet =
            readWorksheetFile(t_->context().paths.resolve(topic.worksheet));
        QVERIFY(sheet);
        QVERIFY(t_->click(key, u"Label3"_s, 0));
        QCOMPARE(t_->text(kQuiz, u"Label6"_s), sheet->title);
        QVERIFY(t_->find<PictureBox>(kQuiz, u"Picture1"_s)->hasPicture());
        for (const Question& q : sheet->questions)
            QVERIFY(t_->click(kQuiz, u"Option1"_s, q.correct) && t_->click(kQuiz, u"Label3"_s, 1));
        QCOMPARE(t_->text(kResults, u"Label1"_s), u"Excellent work. You have scored 10 out of 10."_s);
        QTRY_VERIFY(t_->find<LabelButton>(kResults, u"Label3"_s, 1)->isLit() &&  // the chain ends silent
                    !t_->screen(kResults)->findChild<QTimer*>(u"Timer3"_s)->isActive());
        QCOMPARE(shownResult().topic, key);
        QCOMPARE(shownResult().activity, u"quiz"_s);
        QVERIFY(t_->click(kResults, u"Label3"_s, 1));

        // Every activity, each label dragged onto its own box.
        for (int a = 0; a < topic.activities.size(); ++a) {
            const QString board = topic.activityScreen(a).text();
            QCOMPARE(t_->text(key, u"Label3"_s, TopicPage::buttonOf(topic, a)),
                     topic.activities[a].buttonCaption());
            QVERIFY(t_->click(key, u"Label3"_s, TopicPage::buttonOf(topic, a)));
            QCOMPARE(t_->top(), board);
            QCOMPARE(t_->text(board, u"Label6"_s), topic.title);
            const int n = int(topic.activities[a].layout.items.size());
            const QString fullMarks = u"Excellent work. You have scored %1 out of %1."_s.arg(n);
            // By pointer: each label dragged onto its own box.
            for (int k = 0; k < n; ++k)
                drag(t_->find(board, u"Label2"_s, k), t_->find(board, u"Label1"_s, k)->geometry().center());
            QVERIFY(t_->click(board, u"Label3"_s, 2));  // Check Score
            QCOMPARE(t_->text(kResults, u"Label1"_s), fullMarks);
            QCOMPARE(shownResult().topic, key);
            QCOMPARE(shownResult().activity, topic.activityName(a));
            // Full marks offer the certificate, which has no quiz title, and no review.
            QVERIFY(!t_->shown(kResults, u"Label5"_s) && !t_->shown(kResults, u"Label6"_s));
            QCOMPARE(t_->text(kResults, u"Label3"_s, 0), u"Print Certificate"_s);
            t_->printer.ops.clear();
            QVERIFY(t_->click(kResults, u"Label3"_s, 0));
            QStringList lines;  // what is printed on lines of their own, but the blank ones
            for (const QString& op : std::as_const(t_->printer.ops))
                if (op.startsWith(u"print '") && op.endsWith(u"' end") && op != u"print ' ' end")
                    lines << op.mid(7, op.size() - 12);
            QCOMPARE(lines, (QStringList{"Brambleton", "", "", "Excellent Work", "", "", fullMarks.mid(16)}));
            QVERIFY(t_->click(kResults, u"Label3"_s, 1) && t_->click(board, u"Label3"_s, 1));  // Start Again
            // By keyboard: each label picked up, carried box by box to its own and put down.
            for (int k = 0; k < n; ++k) {
                QWidget* label = t_->find(board, u"Label2"_s, k);
                QWidget* own = t_->find(board, u"Label1"_s, k);
                QVERIFY(tabTo(label));
                pressKey(Qt::Key_Return);
                for (int step = 0; step < n && label->pos() != own->pos(); ++step) pressKey(Qt::Key_Right);
                pressKey(Qt::Key_Return);
                QCOMPARE(label->pos(), own->pos());
            }
            QVERIFY(tabTo(t_->find(board, u"Label3"_s, 2)));
            pressKey(Qt::Key_Return);
            QCOMPARE(t_->text(kResults, u"Label1"_s), fullMarks);
            QVERIFY(t_->click(kResults, u"Label3"_s, 1) && t_->click(board, u"Label3"_s, 0));
            QCOMPARE(t_->top(), key);
        }
        QVERIFY(t_->click(key, u"Label3"_s, 2));
        QCOMPARE(t_->top(), kMenu);
        QVERIFY(!t_->screen(key));
        QVERIFY(t_->sound.played.isEmpty());
    }

    // Each fault of a topic file, made in the plant topic's file.
    void brokenTopicFiles_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("line");  // what follows "<file>: " in the log
        const auto row = [](const char* name, const char* from, const char* to, const char* line) {
            QTest::newRow(name) << QByteArray(from) << QByteArray(to) << QString::fromUtf8(line);
        };
        row("not JSON", "\"key\": \"parts\",", "\"key\": \"parts\"", "line 3, column 6: unterminated object");
        row("a field missing", "\"quiz\": \"multiple/Parts of a Plant.txt\",", "", "quiz: is missing");
        row("a field unknown", "\"menuEntry\": 1,", "\"menuEntry\": 1, \"colour\": 3,",
            "colour: is not a field the program knows");
        row("a title not the menu's", "\"title\": \"Parts of a Plant\"", "\"title\": \"Plant Parts\"",
            "title: should be \"Parts of a Plant\", the caption of menu entry 1");
        row("a missing picture", "images/poppies2.jpg", "images/poppies3.jpg",
            "picture: \"images/poppies3.jpg\" is missing");
        row("a missing page", "\"key parts.wmf\"", "\"key plants.wmf\"",
            "keyFacts: \"wmf/key plants.wmf\" is missing");
        row("a missing worksheet", "Parts of a Plant.txt", "Parts of Plants.txt",
            "quiz: \"multiple/Parts of Plants.txt\" is missing");
        row("a box off the screen", "\"target\": [9360, 3240]", "\"target\": [10200, 3240]",
            "activities[0].items[0].target: the target box goes off the screen");
        row("a picture off the screen", "[9120, 1320, 2400, 1800]", "[9720, 1320, 2400, 1800]",
            "activities[0].pictures[3].box: goes off the screen");
        row("a home slot on a target box", "\"home\": [1680, 6720, 1845, 255]",
            "\"home\": [9000, 3300, 1845, 255]",
            "activities[0].items[0].home: the home slot lies on the target box of item 0");
        row("two targets on each other", "\"target\": [5040, 5880]", "\"target\": [9000, 3300]",
            "activities[0].items[1].target: the target box lies on the target box of item 0");
        // Beside item 0's box, within half a box of it: a label let go there is taken by that box first.
        row("an item that cannot be placed", "\"home\": [3960, 6720, 1845, 255]",
            "\"home\": [8500, 3240, 800, 255]",
            "activities[0].items[1].home: a label let go on this box is taken by another box first");
    }
    void brokenTopicFiles() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, line);
        QByteArray broken = fileBytes(sourceContent() + u"/topics/parts.json"_s);
        QVERIFY(broken.contains(from));
        broken.replace(from, to);
        const QRegularExpression logged(u"^\\S.*[/\\\\]topics[/\\\\]parts\\.json: "_s +
                                        QRegularExpression::escape(line));
        QTest::ignoreMessage(QtWarningMsg, logged);  // and fails the test if it is not logged
        t_ = std::make_unique<TestProgram>(true, [&](const QString& folder) {
            QVERIFY(writeFile(folder + u"/topics/parts.json"_s, broken));
        });
        QVERIFY(t_->startAtMenu());
        auto* entry = t_->find<LabelButton>(kMenu, u"Label2"_s, 1);
        QVERIFY(!entry->isActive());
        QCOMPARE(entry->caption(), u"Parts of a Plant"_s);
        QVERIFY(t_->find<LabelButton>(kMenu, u"Label2"_s, 10)->isActive());  // the other topic is whole
        // The author's check names it too, and so fails.
        const QStringList problems = checkContent(t_->context().paths).problems;
        QVERIFY2(problems.size() == 1 && logged.match(problems[0]).hasMatch(),
                 qPrintable(problems.join(u'\n')));
    }
};

QTEST_MAIN(TestTopics)
#include "tst_topics.moc"
