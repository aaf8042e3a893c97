#include <QFrame>
#include <QTest>

#include "test_program.h"

using namespace bt;
using namespace bt::test;

namespace {
const QString kThud = QStringLiteral("wav\\thud3.wav");
}  // namespace

class TestActivities : public ProgramTest {
    Q_OBJECT
    QString board_;

    // Menu, the topic page, then its labelling or ordering button.
    void openBoard(const QString& name) {
        QVERIFY(t_->startAtMenu());
        const bool plants = name.startsWith(QLatin1String("parts"));
        QVERIFY(t_->click(kMenu, "Label2", plants ? 1 : 10));
        QVERIFY(t_->click(plants ? QStringLiteral("parts") : QStringLiteral("locality"),
                          QStringLiteral("Label3"), name.endsWith(QLatin1String("lab")) ? 1 : 3));
        QCOMPARE(t_->top(), name);
        board_ = name;
        t_->sound.played.clear();
    }
    QWidget* label(int k) { return t_->find(board_, "Label2", k); }
    QWidget* target(int i) { return t_->find<QFrame>(board_, "Label1", i); }
    QWidget* home(int i) { return t_->find<QFrame>(board_, "Label4", i); }
    bool press(int button) { return t_->click(board_, "Label3", button); }
    bool checkScoreShown() { return t_->shown(board_, "Label3", 2); }

    void drag(int k, QPoint to, Qt::MouseButton button = Qt::LeftButton) { test::drag(label(k), to, button); }
    void dragTo(int k, QWidget* box) { drag(k, box->geometry().center()); }

  private Q_SLOTS:
    void dragAndDrop() {
        openBoard(QStringLiteral("partslab"));
        QCOMPARE(t_->text(board_, "Label6"), QStringLiteral("Parts of a Plant"));
        QCOMPARE(label(0)->pos(), home(0)->pos());
        dragTo(0, target(0));
        QCOMPARE(label(0)->pos(), target(0)->pos());  // snapped exactly
        QCOMPARE(t_->sound.played, QStringList{kThud});
        drag(1, QPoint(400, 20));  // let go far from every box: stays there, silently
        QVERIFY((label(1)->geometry().center() - QPoint(400, 20)).manhattanLength() <= 2);
        QCOMPARE(t_->sound.played, QStringList{kThud});
        QTest::mouseClick(label(0), Qt::LeftButton);  // pressed and let go on its box: snaps again
        QCOMPARE(label(0)->pos(), target(0)->pos());
        QCOMPARE(t_->sound.played.count(kThud), 2);
        drag(2, QPoint(300, 100), Qt::RightButton);  // the right button does not drag, but its release drops
        QCOMPARE(label(2)->pos(), home(2)->pos());
        QCOMPARE(t_->sound.played.count(kThud), 3);
        dragTo(3, home(6));  // another label's home slot takes it too
        QCOMPARE(label(3)->pos(), home(6)->pos());
        QVERIFY(press(1));  // Start Again
        for (int i = 0; i < 7; ++i) QCOMPARE(label(i)->pos(), home(i)->pos());
        QCOMPARE(t_->sound.played.last(), kClick);
    }

    // A run below full marks and one at full marks, of an own-box board and a grouped one (their marking:
    // tst_board). The results offer the certificate for full marks, and no review; the certificate is
    // printed with no quiz title, and here no name.
    void fullRuns_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QList<int>>("perm");  // label k goes to target perm[k]
        QTest::addColumn<QString>("words");
        QTest::newRow("partslab two pairs exchanged")
            << QStringLiteral("partslab") << QList<int>{1, 0, 3, 2, 4, 5, 6}
            << QStringLiteral("You have scored 3 out of 7.");
        QTest::newRow("localityord any order in a column")
            << QStringLiteral("localityord") << QList<int>{2, 0, 1, 5, 3, 4, 8, 6, 7}
            << QStringLiteral("Excellent work. You have scored 9 out of 9.");
    }
    void fullRuns() {
        QFETCH(QString, screen);
        QFETCH(QList<int>, perm);
        QFETCH(QString, words);
        openBoard(screen);
        for (int k = 0; k < perm.size(); ++k) {
            QVERIFY(!checkScoreShown());
            dragTo(k, target(perm[k]));
            QCOMPARE(label(k)->pos(), target(perm[k])->pos());
        }
        QVERIFY(checkScoreShown());  // once every label lies on a target box
        QVERIFY(press(2));
        QCOMPARE(t_->top(), kResults);
        QCOMPARE(t_->text(kResults, "Label1"), words);
        const bool perfect = words.startsWith(QLatin1String("Excellent"));
        QCOMPARE(t_->shown(kResults, "Label3", 0), perfect);
        QCOMPARE(t_->shown(kResults, "Label6"), !perfect);
        QVERIFY(!t_->shown(kResults, "Label5"));
        if (perfect) {
            QVERIFY(t_->click(kResults, "Label3", 0));
            QCOMPARE(t_->dialogs.shown, QStringList{QStringLiteral("Your certificate is now printing.")});
            QStringList lines;  // what is printed on lines of their own, but the blank ones
            for (const QString& op : t_->printer.ops)
                if (op.startsWith(u"print '") && op.endsWith(u"' end") && op != u"print ' ' end")
                    lines << op.mid(7, op.size() - 12);
            QCOMPARE(lines, (QStringList{"Brambleton", "", "", "Excellent Work", "", "", words.mid(16)}));
        }
        QVERIFY(t_->click(kResults, "Label3", 1));
        QCOMPARE(t_->top(), screen);  // the labels where the pupil left them
        QCOMPARE(label(0)->pos(), target(perm[0])->pos());
        drag(0, QPoint(400, 40));  // moving a label off afterwards does not hide Check Score
        QVERIFY(checkScoreShown());
        QVERIFY(press(0));  // Exit
        QCOMPARE(t_->top(), screen.startsWith(QLatin1String("parts")) ? QStringLiteral("parts")
                                                                      : QStringLiteral("locality"));
    }
};

QTEST_MAIN(TestActivities)
#include "tst_activities.moc"
