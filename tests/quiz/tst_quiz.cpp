#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "picture_box.h"
#include "test_program.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

// A worksheet quiz from the catalogue. Full marks, and the certificate they offer: tst_topics, tst_printing.
class TestQuiz : public ProgramTest {
    Q_OBJECT

    bool noneChosen() {
        for (int i = 1; i <= 4; ++i)
            if (t_->find<QRadioButton>(kQuiz, "Option1", i)->isChecked()) return false;
        return true;
    }

  private Q_SLOTS:
    void init() {
        t_ = std::make_unique<TestProgram>();
        QVERIFY(t_->addWorksheets({u"Test sheet"_s}) && t_->startAtMenu() && t_->openFromCatalogue());
        t_->sound.played.clear();
    }

    // The first question, with no going back; choosing plays a typekey once; Next clears the choice;
    // Previous shows the question afresh; the last question's Next checks the score; Exit marks nothing.
    // The texts shown: tst_accidents and tst_display.
    void choosingAndMoving() {
        const QString typekey = u"wav\\typekey.wav"_s;
        QCOMPARE(t_->text(kQuiz, "Label5"), u"Brambleton"_s);
        QVERIFY(!t_->shown(kQuiz, "Label3", 0));  // no going back from question 1
        QCOMPARE(t_->text(kQuiz, "Label3", 1), u"Next Question >>"_s);
        QVERIFY(noneChosen());
        QVERIFY(t_->click(kQuiz, "Option1", 2) && t_->click(kQuiz, "Option1", 2));  // again: no change
        QVERIFY(t_->find<QRadioButton>(kQuiz, "Option1", 2)->isChecked());
        QCOMPARE(t_->sound.played, QStringList{typekey});
        // The next question clears the choice (a typekey), then the click; with nothing chosen, the click.
        QVERIFY(t_->click(kQuiz, "Label3", 1) && t_->click(kQuiz, "Label3", 1));
        QCOMPARE(t_->sound.played, (QStringList{typekey, typekey, kClick, kClick}));
        QVERIFY(t_->click(kQuiz, "Option1", 1) && t_->click(kQuiz, "Label3", 0));  // Previous
        QCOMPARE(t_->text(kQuiz, "Label4"), u"Question 2"_s);
        QVERIFY(noneChosen());
        for (int q = 2; q <= 9; ++q) QVERIFY(t_->click(kQuiz, "Label3", 1));
        QCOMPARE(t_->text(kQuiz, "Label3", 1), u"Check Score >>"_s);
        QVERIFY(t_->click(kQuiz, "Label3", 2));  // Exit
        QVERIFY(!t_->screen(kQuiz) && !t_->screen(kResults) && !t_->screen(kWrong));
        QCOMPARE(t_->top(), kCatalogue);
        QCOMPARE(t_->sound.played.last(), kClick);
    }

    // Eight right and two left blank: the results, and the notice of wrong answers filled but not shown.
    // Check Wrong Answers shows it; its own Exit, silent, closes both, as the results' Exit does.
    void aQuizBelowFullMarks() {
        QVERIFY(t_->answerQuiz({2, 7}, true));
        QVERIFY(!t_->screen(kQuiz));  // the quiz screen goes when the results come
        QCOMPARE(t_->text(kResults, "Label1"), u"Good work. You have scored 8 out of 10."_s);
        QCOMPARE(t_->text(kResults, "Label3", 0), u"Check Wrong Answers"_s);
        QVERIFY(t_->shown(kResults, "Label5") && !t_->text(kResults, "Label5").isEmpty());
        QVERIFY(!t_->shown(kResults, "Label6") && !t_->shown(kResults, "Text1"));
        auto* exit = t_->find<LabelButton>(kResults, "Label3", 1);
        QVERIFY(!exit->isLit());  // plain until the start-up chain lights it
        QTRY_VERIFY(!t_->screen(kResults)->findChild<QTimer*>(u"Timer3"_s)->isActive() && exit->isLit());
        QVERIFY(t_->find<PictureBox>(kResults, "Picture1")->hasPicture());
        const QStringList sounds{"wav\\flute.wav", "wav\\gong.wav", "wav\\clap2.wav"};
        QVERIFY2(sounds.contains(t_->sound.played.last()), qPrintable(t_->sound.played.last()));

        QStringList lines;
        for (int w = 0; w < 10; ++w)
            if (t_->shown(kWrong, "Label2", w)) lines << t_->text(kWrong, "Label2", w);
        QCOMPARE(lines, (QStringList{" 2. What is question 2 about?", " 7. What is question 7 about?"}));
        QCOMPARE(t_->text(kWrong, "Label6"), u"Test sheet"_s);
        QTest::qWait(300);  // the notice is drawn ahead where no one sees it
        QVERIFY(!t_->screen(kWrong)->isVisible() && t_->top() == kResults);
        for (const bool review : {true, false}) {  // left by the notice's Exit, then by the results' own
            t_->sound.played.clear();
            if (review) QVERIFY(t_->click(kResults, "Label3", 0) && t_->top() == kWrong);
            QVERIFY(t_->click(review ? kWrong : kResults, "Label3", 1));
            QVERIFY(!t_->screen(kWrong) && !t_->screen(kResults));
            QCOMPARE(t_->top(), kCatalogue);                  // the screen beneath the quiz
            QCOMPARE(t_->sound.played, QStringList{kClick});  // the notice's own button is silent
            QVERIFY(t_->click(kCatalogue, "Label2", 1) && t_->answerQuiz({2, 7}));
        }
    }
};

QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
