/*
 * Tests quiz marking through QuizSession on a ten-question worksheet whose right answers cycle 1
 * to 4. Each row's moves string is played as calls to next and previous. The result is then
 * checked for score, out of, both titles and its lines for wrong answers. A separate check shows
 * that markAnswer never matches a right answer outside 1 to 4.
 */
#include <QTest>

#include "quiz_session.h"

using namespace bt;

namespace {

// Question q (1 to 10) has the right answer (q - 1) % 4 + 1.
QuizSession session() {
    Worksheet w{QStringLiteral("Pond life"), {}};
    for (int q = 1; q <= kQuestions; ++q) {
        w.questions[q - 1].text = QStringLiteral("Question %1?").arg(q);
        // For example, question 6 has (6 - 1) % 4 + 1 = 2, so the right answers run 1234123412.
        w.questions[q - 1].correct = (q - 1) % 4 + 1;
    }
    return QuizSession(w, QStringLiteral("Brambleton"));
}

}  // namespace

class TestQuizSession : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A right answer outside 1 to 4 never matches. Right, wrong and no answers: the moves below.
    void rightAnswerOutOfRange() {
        // Even an answer equal to the out-of-range right one scores 0.
        QCOMPARE(bt::markAnswer(Question{QString(), {}, 0}, 0), 0);
        QCOMPARE(bt::markAnswer(Question{QString(), {}, 5}, 5), 0);
    }

    // The pupil's moves, as a string: a digit answers (0 for none) and goes on, '<' goes back.
    void moves_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("score");
        QTest::addColumn<QStringList>("wrong");
        // Against 1234123412, question 1 (2), question 6 (blank) and question 7 (4) are wrong, so
        // the score is 7 and the blank is listed too.
        QTest::newRow("two wrong, one blank")
            << QStringLiteral("2234104412") << 7
            << QStringList{" 1. Question 1?", " 6. Question 6?", " 7. Question 7?"};
        QTest::newRow("a wrong answer mended by going back")
            << QStringLiteral("2<1234123412") << 10 << QStringList{};
        // Nine right answers, then '<' returns to question 9 and '0' leaves it blank before '2'
        // answers question 10.
        QTest::newRow("a right answer undone by passing it again blank")
            << QStringLiteral("123412341<02") << 9 << QStringList{" 9. Question 9?"};
        QTest::newRow("back from question 1 stays there")
            << QStringLiteral("<<1234123412") << 10 << QStringList{};
        QTest::newRow("moves after marking change nothing")
            << QStringLiteral("1234123412<0") << 10 << QStringList{};
    }
    void moves() {
        QFETCH(QString, moves);
        QFETCH(int, score);
        QFETCH(QStringList, wrong);
        QuizSession s = session();
        for (const QChar c : moves) {
            if (c == u'<')
                s.previous();
            else
                s.next(c.digitValue());
        }
        QVERIFY(s.marked());
        const ActivityResult r = s.result();
        QCOMPARE(r.score, score);
        QCOMPARE(r.outof, 10);
        QCOMPARE(r.certtitle, QStringLiteral("Brambleton"));
        QCOMPARE(r.title, QStringLiteral("Pond life"));
        QVERIFY(r.quiz);
        // Every question not scored, including each blank one, gives one line.
        QCOMPARE(r.wrongLines.size(), 10 - score);
        if (!wrong.isEmpty()) QCOMPARE(r.wrongLines, wrong);
    }
};

QTEST_GUILESS_MAIN(TestQuizSession)
#include "tst_quiz_session.moc"
