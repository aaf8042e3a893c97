#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "picture_box.h"
#include "test_program.h"

using namespace bt;
using namespace bt::test;

namespace {
const QString kTypekey = QStringLiteral("wav\\typekey.wav");
}  // namespace

// A worksheet quiz from the catalogue. Full marks, and the certificate they offer: tst_topics, tst_printing.
class TestQuiz : public ProgramTest {
    Q_OBJECT

    // "Test sheet" from the catalogue, as a pupil opens a teacher's worksheet.
    void openTestQuiz() {
        QVERIFY(t_->addWorksheets({QStringLiteral("Test sheet")}));
        QVERIFY(t_->startAtMenu());
        QVERIFY(t_->openFromCatalogue());
        QCOMPARE(t_->top(), kQuiz);
        t_->sound.played.clear();
    }
    void choose(int answer) {
        QVERIFY(t_->click(kQuiz, "Option1", answer));
        QVERIFY(t_->find<QRadioButton>(kQuiz, "Option1", answer)->isChecked());
    }
    void press(int button) { QVERIFY(t_->click(kQuiz, "Label3", button)); }
    void noneChosen() {
        for (int i = 1; i <= 4; ++i) QVERIFY(!t_->find<QRadioButton>(kQuiz, "Option1", i)->isChecked());
    }
    QString resultsText(const char* label, int index = -1) {
        return t_->text(kResults, QString::fromLatin1(label), index);
    }
    QStringList wrongLines() {
        QStringList lines;
        for (int w = 0; w < 10; ++w)
            if (t_->shown(kWrong, "Label2", w)) lines << t_->text(kWrong, "Label2", w);
        return lines;
    }
    LabelButton* resultsButton(int i) { return t_->find<LabelButton>(kResults, "Label3", i); }

  private Q_SLOTS:
    // Eight right and two left blank: the results, and the notice of wrong answers filled but not shown.
    // Check Wrong Answers shows it; its own Exit, silent, closes both, as the results' Exit does.
    void aQuizBelowFullMarks() {
        openTestQuiz();
        QVERIFY(t_->answerQuiz({2, 7}, true));
        QVERIFY(!t_->screen(kQuiz));  // the quiz screen goes when the results come
        QCOMPARE(t_->top(), kResults);
        QCOMPARE(resultsText("Label1"), QStringLiteral("Good work. You have scored 8 out of 10."));
        QCOMPARE(resultsText("Label3", 0), QStringLiteral("Check Wrong Answers"));
        QVERIFY(t_->shown(kResults, "Label3", 0) && t_->shown(kResults, "Label5"));  // after a quiz always
        QVERIFY(!resultsText("Label5").isEmpty());
        QVERIFY(!t_->shown(kResults, "Label6") && !t_->shown(kResults, "Text1"));
        QVERIFY(!resultsButton(1)->isLit());  // plain until the start-up chain lights it
        QTRY_VERIFY(!t_->screen(kResults)->findChild<QTimer*>(QStringLiteral("Timer3"))->isActive() &&
                    resultsButton(1)->isLit());  // the start-up chain has run: picture, lit buttons, sound
        QVERIFY(t_->find<PictureBox>(kResults, "Picture1")->hasPicture());
        const QStringList sounds{"wav\\flute.wav", "wav\\gong.wav", "wav\\clap2.wav"};
        QVERIFY2(sounds.contains(t_->sound.played.last()), qPrintable(t_->sound.played.last()));

        QCOMPARE(wrongLines(),
                 (QStringList{" 2. What is question 2 about?", " 7. What is question 7 about?"}));
        QCOMPARE(t_->text(kWrong, "Label6"), QStringLiteral("Test sheet"));
        QVERIFY(!t_->screen(kWrong)->isVisible());
        t_->sound.played.clear();
        QVERIFY(t_->click(kResults, "Label3", 0));
        QCOMPARE(t_->top(), kWrong);
        QVERIFY(t_->click(kWrong, "Label3", 1));
        QVERIFY(!t_->screen(kWrong) && !t_->screen(kResults));
        QCOMPARE(t_->top(), kCatalogue);                  // the screen beneath the quiz
        QCOMPARE(t_->sound.played, QStringList{kClick});  // the notice's own button is silent

        // Again, left by the results' own Exit: the notice, never shown, goes with them.
        QVERIFY(t_->click(kCatalogue, "Label2", 1) && t_->answerQuiz({2, 7}));
        t_->sound.played.clear();
        QVERIFY(t_->click(kResults, "Label3", 1));
        QVERIFY(!t_->screen(kWrong) && !t_->screen(kResults));
        QCOMPARE(t_->top(), kCatalogue);
        QCOMPARE(t_->sound.played, QStringList{kClick});
    }

    // The first question, with no going back; choosing plays a typekey once; Next clears the choice;
    // Previous shows the question afresh; the last question's Next checks the score; Exit marks nothing.
    // The texts shown: tst_accidents and tst_display.
    void choosingAndMoving() {
        openTestQuiz();
        QCOMPARE(t_->text(kQuiz, "Label5"), QStringLiteral("Brambleton"));
        QVERIFY(!t_->shown(kQuiz, "Label3", 0));  // no going back from question 1
        QCOMPARE(t_->text(kQuiz, "Label3", 1), QStringLiteral("Next Question >>"));
        noneChosen();
        choose(2);
        choose(2);  // already chosen: nothing changes
        QCOMPARE(t_->sound.played, QStringList{kTypekey});
        press(1);  // the next question clears the choice (a typekey), then the click
        press(1);  // nothing was chosen: only the click
        QCOMPARE(t_->sound.played, (QStringList{kTypekey, kTypekey, kClick, kClick}));
        choose(1);
        press(0);
        QCOMPARE(t_->text(kQuiz, "Label4"), QStringLiteral("Question 2"));
        noneChosen();
        for (int q = 2; q <= 9; ++q) press(1);
        QCOMPARE(t_->text(kQuiz, "Label3", 1), QStringLiteral("Check Score >>"));
        press(2);
        QVERIFY(!t_->screen(kQuiz) && !t_->screen(kResults) && !t_->screen(kWrong));
        QCOMPARE(t_->top(), kCatalogue);
        QCOMPARE(t_->sound.played.last(), kClick);
    }
};

QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
